/*
 * Pairs the object names of controls with the text globals they show, in two fixed tables handed
 * out as read-only spans. The entries point at the globals instead of copying them, so once
 * SetLanguageTexts has assigned new strings, the same spans yield the new language. A caller has
 * to walk them again after such a change, as nothing here notifies it.
 */
#include "shell/ControlTexts.h"

#include "shell/Texts.h"

#include <array>

namespace {

// Taking the address of a global does not read it, so the table does not depend on the strings of
// Texts.cpp being constructed first. Control names are plain strings: the compiler does not notice
// one that matches no control.
const std::array captions{
    ControlText{"RadioButtonF", &TxtFalse},
    ControlText{"RadioButtonV", &TxtTrue},
    ControlText{"BitBtnInserisci", &TxtInsert},
    ControlText{"ButtonConferma", &TxtValidate},
    ControlText{"ButtonSalta", &TxtSkip},
    ControlText{"ButtonAnnulla", &TxtCancel},
    ControlText{"LabelFixBenv", &TxtWelcome},
    ControlText{"LabelFixLocalAcc", &TxtLocalAccess},
    ControlText{"LabelDocProfile", &TxtTeacherListLabel},
    ControlText{"LabelDocNew", &TxtNewTeacherCode},
    ControlText{"LabelFixRemoteAcc", &TxtRemoteAccess},
    ControlText{"ButtonRichiedi", &TxtTestRequest},
    ControlText{"ButtonProva", &TxtExampleTest},
    ControlText{"BitBtnRispondi", &TxtAnswer},
    ControlText{"LabelInfo", &TxtVersionInfo},
    ControlText{"LabelRiinvia", &TxtRecoverTest},
    ControlText{"LabelChangeIP", &TxtTypeServerIP},
    ControlText{"LabelClearFiles", &TxtDeleteFiles},
    ControlText{"LabelQRScan", &TxtScanServerIP},
    ControlText{"LabelComments", &TxtComments},
    ControlText{"LabelScanQRCode", &TxtScanQRCode},
    ControlText{"LabelFixRS", &TxtResultSingleTF},
    ControlText{"LabelFixRMTot", &TxtResultMultiTotal},
    ControlText{"LabelFixRMParz", &TxtResultMultiPartial},
    ControlText{"LabelFixCOMTot", &TxtResultCompTotal},
    ControlText{"LabelFixCOMParz", &TxtResultCompPartial},
    ControlText{"LabelFixSaltate", &TxtResultSkipped},
    ControlText{"ButtonInvia", &TxtSend},
    ControlText{"ButtonChiudi", &TxtClose},
    ControlText{"ButtonOKWarn", &TxtOK},
    ControlText{"LabelIstruzLocal", &TxtLocalInstructions},
    ControlText{"LabelIstruzRemote", &TxtRemoteInstructions},
    ControlText{"CheckBoxHighContrast", &TxtHighContrast},
};

// Picture buttons reuse the caption of the label beside them, or of the button they stand for.
const std::array accessibleNames{
    ControlText{"ButtonLocalAcc", &TxtLocalAccess},       ControlText{"ButtonRemoteAcc", &TxtRemoteAccess},
    ControlText{"ButtonExpand", &TxtAccessibleTools},     ControlText{"ButtonInfoAcc", &TxtVersionInfo},
    ControlText{"ButtonInfoWel", &TxtVersionInfo},        ControlText{"ButtonRiinvia", &TxtRecoverTest},
    ControlText{"ButtonChangeLocalIP", &TxtTypeServerIP}, ControlText{"ButtonQRScan", &TxtScanServerIP},
    ControlText{"ButtonClearFiles", &TxtDeleteFiles},     ControlText{"ButtonMobileChiudi", &TxtClose},
    ControlText{"ButtonMobileChiudiSys", &TxtClose},      ControlText{"ButtonChiudiInfo", &TxtClose},
    ControlText{"ButtonCloseQRScan", &TxtClose},
};

} // namespace

// The span views an array that lives until the process ends, so a caller may keep it.
std::span<const ControlText> ControlCaptions()
{
    return captions;
}

std::span<const ControlText> AccessibleNames()
{
    return accessibleNames;
}

// Reads TxtKeyword at the call: with "Keyword" there, 3 gives "Keyword 3". The result is a copy
// that does not follow a later language change.
QString KeywordCaption(int number)
{
    return TxtKeyword + QLatin1Char(' ') + QString::number(number);
}
