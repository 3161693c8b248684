#include "tui/driver/locale.h"

#include <langinfo.h>
#include <strings.h>

#include <clocale>
#include <initializer_list>

namespace {

bool utf8CharacterType() {
    const char* codeset = nl_langinfo(CODESET);
    return strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "utf8") == 0;
}

}  // namespace

// Only the categories the program uses: loading all of them (LC_ALL) costs
// the start-up a file or more each.
void initLocale() {
    std::setlocale(LC_CTYPE, "");
    if (!utf8CharacterType())
        for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"})
            if (std::setlocale(LC_CTYPE, name)) break;
    std::setlocale(LC_NUMERIC, "C");
}
