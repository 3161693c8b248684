#include "solution/solutes.h"

#include <array>

#include "solution/nacl.h"
#include "solution/naoh.h"
#include "solution/sucrose.h"

namespace solution {
namespace {

constexpr std::array<const Solute*, 3> kSolutes = {
    &kCausticSoda,
    &kCommonSalt,
    &kSucrose,
};

}  // namespace

std::span<const Solute* const> allSolutes() { return kSolutes; }

const Solute* findSolute(std::string_view key) {
    for (const Solute* solute : kSolutes)
        if (solute->key == key) return solute;
    return nullptr;
}

}  // namespace solution
