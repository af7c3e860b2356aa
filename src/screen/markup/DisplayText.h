// The preparation shared by every text of a question shown in a rich-text control.
#pragma once

#include <QString>

class FormulaPictures;

// The text with its formula blocks turned into picture tags, their pictures added to pictures (numbered
// on from the pictures already there), and its markup sanitised.
QString PrepareDisplayText(const QString &text, FormulaPictures &pictures);
