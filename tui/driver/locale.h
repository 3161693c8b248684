#pragma once

// Takes the user's character type, but always a UTF-8 one (the terminal
// speaks UTF-8), and the "C" numeric conventions (a decimal point, never a
// comma); the other categories stay "C". Call once at start, before the
// terminal is opened.
void initLocale();
