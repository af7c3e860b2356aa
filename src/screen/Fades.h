// The half-second fade with which panels appear.
#pragma once

class QWidget;

inline constexpr int FadeMs = 500;

// Shows the widget and takes its opacity from 0 to 1, linearly, over FadeMs.
void FadeIn(QWidget *widget);
