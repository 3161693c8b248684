// The key decoder on arbitrary bytes, consumed as the terminal driver does:
// every result moves on or waits for more, events are well formed, and the
// bytes split anywhere decode to the same events.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "check.h"
#include "tui/driver/input_decoder.h"

namespace {

struct Decoded {
    std::uint16_t what, code, mods, buttons;
    std::uint8_t ch;
    int x, y;
    bool operator==(const Decoded&) const = default;
};

void checkEvent(const TEvent& e) {
    if (e.what == evKeyDown) {
        FUZZ_CHECK(e.keyDown.keyCode != 0 || e.keyDown.charCode != 0);
        return;
    }
    FUZZ_CHECK(e.what == evMouseDown || e.what == evMouseUp || e.what == evMouseMove);
    FUZZ_CHECK(e.mouse.where.x >= 0 && e.mouse.where.y >= 0);
    FUZZ_CHECK((e.what == evMouseUp) == (e.mouse.buttons == 0));
    FUZZ_CHECK((e.mouse.buttons & ~(mbLeftButton | mbRightButton | mbMiddleButton)) == 0);
}

// Feeds the chunks one after the other, as reads from the terminal arrive;
// an incomplete sequence at the end of a chunk waits for the next one, and
// after the last one it is final (the escape delay passed).
std::vector<Decoded> decodeAll(const std::vector<std::string_view>& chunks) {
    std::vector<Decoded> out;
    std::string pending;
    for (std::size_t c = 0; c < chunks.size(); ++c) {
        pending.append(chunks[c]);
        const bool last = c + 1 == chunks.size();
        bool final = false;
        while (!pending.empty()) {
            const DecodeResult r = decodeInput(pending, final);
            if (r.status == DecodeResult::Status::incomplete) {
                FUZZ_CHECK(!final);  // final input always decodes
                FUZZ_CHECK(r.consumed == 0);
                if (!last) break;
                final = true;
                continue;
            }
            FUZZ_CHECK(r.consumed > 0 && r.consumed <= pending.size());
            if (r.status == DecodeResult::Status::event) {
                checkEvent(r.event);
                const TEvent& e = r.event;
                out.push_back(
                    {e.what, e.keyDown.keyCode,
                     e.what == evKeyDown ? e.keyDown.controlKeyState : e.mouse.controlKeyState,
                     e.mouse.buttons, e.keyDown.charCode, e.mouse.where.x, e.mouse.where.y});
            }
            pending.erase(0, r.consumed);
            final = false;
        }
    }
    FUZZ_CHECK(pending.empty());
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte says where a second read splits the rest.
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::size_t cut = bytes.empty() ? 0 : data[0] % (bytes.size() + 1);
    const std::vector<Decoded> whole = decodeAll({bytes});
    const std::vector<Decoded> split = decodeAll({bytes.substr(0, cut), bytes.substr(cut)});
    // A split inside a sequence only delays it, as long as the second part
    // arrives within the escape delay.
    FUZZ_CHECK(whole == split);
    return 0;
}
