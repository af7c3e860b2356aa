// The Test screen's answer controls at a position (from 1), found by the names the screen gives them:
// the choices by letter, the keyword fields by number.
#pragma once

#include "support/Control.h"

#include <QByteArray>
#include <QCheckBox>
#include <QLineEdit>
#include <QScrollArea>

inline QByteArray ChoiceName(const char *prefix, int k)
{
    return QByteArray(prefix) + char('A' + k - 1);
}

inline QCheckBox *ChoiceRadio(const QObject &w, int k)
{
    return Control<QCheckBox>(w, ChoiceName("RadioButtonRisp", k).constData());
}

inline QCheckBox *ChoiceSwitch(const QObject &w, int k)
{
    return Control<QCheckBox>(w, ChoiceName("SwitchRisp", k).constData());
}

inline QScrollArea *ChoicePanel(const QObject &w, int k)
{
    return Control<QScrollArea>(w, ChoiceName("PanelRispIE_", k).constData());
}

inline QLineEdit *KeywordEdit(const QObject &w, int k)
{
    return Control<QLineEdit>(w, QByteArray(QByteArray("EditParolaCOM") + QByteArray::number(k)).constData());
}

// Whether a question page shows: the Test screen is made only when a Test first starts.
inline bool QuestionPageShown(const QWidget &w)
{
    const auto *page = w.findChild<QWidget *>(QStringLiteral("PageControlDomande"));
    return page && page->isVisibleTo(&w);
}
