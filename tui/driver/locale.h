#pragma once

// Takes the user's locale, but always with a UTF-8 character type (the
// terminal speaks UTF-8) and the "C" numeric conventions (a decimal point,
// never a comma). Call once at start, before the terminal is opened.
void initLocale();
