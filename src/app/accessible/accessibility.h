#pragma once

// What Qt's accessibility does not give our own controls by itself, so that
// a screen reader can read and operate the whole window: the labels become
// static texts (the counter a button) with their accessible name and
// description, their shown text as value and as text, and the counter's press
// action; the main window becomes a window. Names and descriptions are set by
// the window. Installed once per process, before the window is created.
void InstallAccessibility();
