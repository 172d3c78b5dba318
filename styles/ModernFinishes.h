// SPDX-FileCopyrightText: 2026 The Quorvelle developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <QColor>
#include <QMargins>
#include <QPainter>
#include <QSize>

namespace styles {

// The lighter shapes of current pages, drawn at 1x coordinates through the
// painter's scale, in the body colour of the state. Held down, each shows it:
// the ring's light turns to its lower edge, the round face goes concave, the
// raised face sinks towards its shadow.

// A ring of the colour around a face left see-through in every state.
void paintOutline(QPainter& p, const QSize& size, const QColor& base, bool pressed);
QMargins outlinePadding(const QSize& size);

// An ellipse filling the size: a circle at a square one.
void paintRound(QPainter& p, const QSize& size, const QColor& base, bool pressed);
QMargins roundPadding(const QSize& size);

// A rounded face above a soft shadow that fades out below it.
void paintRaised(QPainter& p, const QSize& size, const QColor& base, bool pressed);
QMargins raisedPadding(const QSize& size);

} // namespace styles
