// Any bytes as an answers file: reading must fail cleanly or fill the fixed-size model.
#include "quiz/AnswerFiles.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const auto answers = std::make_unique<AnswerModel>();
    static QuestionStates states{};
    AnswerFileHeader header;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    ParseAnswersFile(bytes, header, *answers, states);
    return 0;
}
