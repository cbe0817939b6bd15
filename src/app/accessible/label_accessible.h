// SPDX-License-Identifier: MIT
#pragma once

class QAccessibleInterface;
class QObject;

// The labels' accessible interface: a TTextLabel is a static text, a
// TClickLabel (the counter) a button with the press action; both give their
// shown text as value and as text, and as name when none is set. A new
// interface for a TTextLabel `object`, nullptr for anything else; the factory
// (accessible_factory.h) calls it.
QAccessibleInterface* NewLabelInterface(QObject* object);
