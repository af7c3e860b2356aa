// The half-second fade with which panels appear.
#pragma once

class QWidget;

inline constexpr int FadeMs = 500;

// Shows the widget and takes its opacity from 0 to 1, linearly, over FadeMs.
void FadeIn(QWidget *widget);

// Takes the widget's opacity from where it is to the given one over FadeMs (dimming to 0.5).
void FadeTo(QWidget *widget, double opacity);

// Full opacity at once, without any effect left on the widget.
void ClearFade(QWidget *widget);
