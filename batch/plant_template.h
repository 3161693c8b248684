#pragma once

#include <string>

// The commented input file that --template writes (UTF-8): every input field
// of every stage under [stage1] .. [stage7], each after a comment with its
// label as the dialog shows it and its limits, holding the values of one
// three-effect plant that runs through all seven stages. With automatic,
// every water and steam property is "auto" and stage 2's temperatures are
// given by their pressures (batch/steam_fields.h).
std::string plantTemplate(bool automatic = false);
