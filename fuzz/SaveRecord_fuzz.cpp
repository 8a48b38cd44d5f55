// A record file as it sits on the device (cipher text in Base64, or plain JSON from an
// older build): whatever reads as a record writes a text that reads back to the same
// text, and that text survives the cipher unchanged.
#include "data/account/AccountManager.h"
#include "data/roles/CharacterManager.h"
#include "data/purchases/IapLocalData.h"
#include "data/items/ItemLocalData.h"
#include "data/json/JsonMapper.h"
#include "framework/Formula.h"
#include "fuzz/FuzzGame.h"

namespace {

template <class M>
void RoundTrip(const std::string& plain) {
    std::optional<M> record;
    try {
        record = data::JsonMapper::ToObject<M>(plain);
    } catch (const data::JsonReadError&) {
        return;
    }
    if (!record) return;
    const std::string written = record->ToJson();
    std::optional<M> again;
    try {
        again = data::JsonMapper::ToObject<M>(written);
    } catch (const data::JsonReadError&) {
        fuzz::Fail("a written record does not read back");
    }
    if (!again || again->ToJson() != written) fuzz::Fail("a written record reads back to another text");
    if (Formula::DecryptDESOrPlain(Formula::EncryptDES(written)) != written)
        fuzz::Fail("a written record does not survive the cipher");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::StartGame();
    const std::string plain = Formula::DecryptDESOrPlain(fuzz::Text(data, size));
    RoundTrip<AccountLocalData>(plain);
    RoundTrip<CharacterLocalData>(plain);
    RoundTrip<ItemLocalData>(plain);
    RoundTrip<IapLocalData>(plain);
    return 0;
}
