// The bytes of a small Test of three questions, as a teacher's server sends them.
#pragma once

#include "../quiz/Fixtures.h"

inline QByteArray smallTestBytes()
{
    static const QByteArray bytes = [] {
        auto m = fixtures::blankModel();
        fixtures::addTrueFalse(*m, true);
        fixtures::addChoice(*m, false, 3, {2});
        fixtures::addTrueFalse(*m, false);
        return WriteTestFile(*m);
    }();
    return bytes;
}
