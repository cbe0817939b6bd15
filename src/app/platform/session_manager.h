// SPDX-License-Identifier: MIT
#pragma once

// What the desktop's session manager is told about the program: never to
// start it again at the next login. Nothing of an exercise is kept, so a
// restored session would only open an empty window the pupil did not ask
// for. Qt's default is to be restarted if running at logout.
//
// Call once, after the application object exists.
void NeverRestartWithTheSession();
