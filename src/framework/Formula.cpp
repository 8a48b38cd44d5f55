/*
 * Keeps the current language, the decimal count and the cipher's key text in one shared state and
 * builds the text, number, colour and cipher helpers on it. A language change goes through
 * `SetCurLang`, which caches, stores and then announces it; lookups without a code follow it from
 * then on. Rows come from `ConfigHooks`, and large numbers and numerals from helpers of their own.
 * Encrypting and decrypting read the same key text, so it must not change between writing a record
 * and reading it back.
 */
#include "framework/Formula.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/math/NumberText.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/StoredSettings.h"
#include "framework/ChineseNumerals.h"
#include "framework/LargeNumberText.h"
#include "framework/LogOnce.h"

#ifndef HD_SAVE_CIPHER_KEY
#define HD_SAVE_CIPHER_KEY "Rb4K"
#endif

namespace {

constexpr const char* languageKey = "Language";

struct State {
    std::string _curLang;
    std::string encryptKey = HD_SAVE_CIPHER_KEY;
    engine::Delegate<void()> LanguageChanged;
    int largeNumberKeepBit = 1;
};

State& St() {
    // Made on first use and never deleted, so it can still be used while other statics are
    // destroyed at exit. The reset hook is added once, along with it, and resets the fields in
    // place, so references handed out earlier stay valid.
    static State* s = [] {
        auto* made = new State();
        engine::AddResetHook([made] {
            // An emptied cache makes the next `CurLang` read the stored setting again.
            made->_curLang.clear();
            made->LanguageChanged.Clear();
            made->largeNumberKeepBit = 1;
            made->encryptKey = HD_SAVE_CIPHER_KEY;
        });
        return made;
    }();
    return *s;
}

engine::Bytes CipherKey() { return engine::Crypto::Utf8ToUtf16LE(Formula::encryptKey()); }

}  // namespace

engine::Delegate<void()>& Formula::LanguageChanged() { return St().LanguageChanged; }

const std::map<engine::SystemLanguage, std::string>& Formula::PairSysToCustom() {
    using L = engine::SystemLanguage;
    static const std::map<L, std::string> pairs = {
        {L::Chinese, "CN"}, {L::ChineseSimplified, "CN"}, {L::ChineseTraditional, "TC"}, {L::Vietnamese, "VI"},
        {L::Thai, "TH"},    {L::English, "EN"},           {L::Korean, "KR"}};
    return pairs;
}

const std::string& Formula::CurLang() {
    State& s = St();
    // While no language is stored the cache stays empty, so each call asks again and picks up a
    // code stored later.
    if (s._curLang.empty()) s._curLang = engine::StoredSettings::GetString(languageKey, "");
    return s._curLang;
}

void Formula::SetCurLang(const std::string& value) {
    State& s = St();
    // Compared with the cache, not with the stored setting: before the first `CurLang` the cache
    // is empty, so even the stored code is saved and announced again.
    if (value == s._curLang) return;
    s._curLang = value;
    engine::StoredSettings::SetString(languageKey, value);
    engine::StoredSettings::Save();
    // Comes last so that listeners calling `CurLang` already get the new code.
    s.LanguageChanged.Invoke();
}

void Formula::SetLanguage(engine::SystemLanguage language) {
    auto it = PairSysToCustom().find(language);
    if (it != PairSysToCustom().end()) SetCurLang(it->second);
}

std::string Formula::GetLanguage(const LanguageConfig* languageConfig, const std::string& lang) {
    if (!languageConfig) return "";
    // Tests whether there is a text, not whether it has content: an empty text in `lang` is
    // returned as it is, without the "CN" fallback.
    if (auto text = ConfigHooks::LanguageText(*languageConfig, lang)) return *text;
    return ConfigHooks::LanguageText(*languageConfig, "CN").value_or("");
}

void Formula::ReportMissing(const std::string& className, int aID) {
    std::string line = "策划策划策划检查！！！配置" + className + "不存在ID:" + std::to_string(aID);
    // The whole line is the key, so one id missing from two classes is logged for each of them.
    if (LogOnce::First(line)) engine::Console::LogError(line);
}

std::string Formula::GetLanguage(int aID) { return GetLanguage(aID, CurLang()); }

std::string Formula::GetLanguage(int aID, const std::string& lang) { return GetLanguage(ConfigHooks::LanguageRow(aID), lang); }

Formula::Formatted Formula::TryFormatLanguage(int aID, const std::vector<std::string>& args) {
    Formatted out{GetLanguage(aID), {}};
    LogArgs store;
    for (const std::string& arg : args) store.push_back(arg);
    try {
        // When the formatter throws, the assignment doesn't take place and `text` keeps the raw
        // format: "{0} {1}" with one argument comes back unchanged, with `error` filled. Surplus
        // arguments are no failure.
        out.text = fmt::vformat(out.text, store);
    } catch (const fmt::format_error& e) {
        out.error = e.what();
    }
    return out;
}

// Uses the decimal count as it stands at the call, which is 1 until it is set.
std::string Formula::FormatNumber(double _num) { return FormatNumberEn(_num, LargeNumberKeepBit(), false); }
std::string Formula::FormatNumber(double _num, int _KeepBit, bool isKeepBitAll) {
    return FormatNumberEn(_num, _KeepBit, isKeepBitAll);
}
std::string Formula::FormatNumberEn(double _num, int _KeepBit, bool isKeepBitAll) {
    return LargeNumberText::En(_num, _KeepBit, isKeepBitAll);
}
std::string Formula::FormatNumberCN(double _num, int _KeepBit, bool isKeepBitAll) {
    return LargeNumberText::CN(_num, _KeepBit, isKeepBitAll);
}

std::string Formula::DotDAO(int KeepBit, double _num) {
    std::string s = engine::NumberText::General(_num);
    std::size_t dot = s.find('.');
    // Counts the characters behind the point. With a `KeepBit` of 2, "2.5" has one and stays,
    // while 3.14159 has five and becomes "3.14"; nothing is padded with zeros.
    if (dot != std::string::npos && static_cast<int>(s.size() - dot - 1) > KeepBit)
        return engine::NumberText::Fixed(_num, KeepBit);
    return s;
}

std::string Formula::NumberToChinese(int input) { return ChineseNumerals::Write(input); }

int Formula::LargeNumberKeepBit() { return St().largeNumberKeepBit; }
void Formula::SetLargeNumberKeepBit(int keepBit) { St().largeNumberKeepBit = keepBit; }

std::string Formula::SetStrColor(const std::string& str, const engine::Color& aColor) {
    // Clamped before scaling so that a channel always fits two hex digits: 0.215 * 255 = 54.8
    // rounds to 55, "37", and 1.5 ends as "FF". `Red` becomes "F03737FF".
    auto channel = [](float c) { return static_cast<int>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f)); };
    return fmt::format("<color=#{:02X}{:02X}{:02X}{:02X}>{}</color>", channel(aColor.r), channel(aColor.g),
                       channel(aColor.b), channel(aColor.a), str);
}

std::string Formula::StrRed(const std::string& str, bool isRed) { return isRed ? SetStrColor(str, Red) : str; }

const std::string& Formula::encryptKey() { return St().encryptKey; }

void Formula::SetEncryptKey(const std::string& key) { St().encryptKey = key; }

bool Formula::IsEncryptKeyValid() {
    // Asked before every save pass and every frame: the key is measured once per text.
    struct Checked {
        std::string key;
        bool valid = false;  // right for the empty key
    };
    // One copy per thread, so the cache needs no lock. A changed key is noticed by comparing the
    // text; "abc" would give 6 bytes and be invalid.
    thread_local Checked checked;
    if (checked.key != Formula::encryptKey()) checked = {Formula::encryptKey(), CipherKey().size() == 8};
    return checked.valid;
}

std::string Formula::EncryptDES(const std::string& str) {
    engine::Bytes key = CipherKey();
    // The padding adds a whole block even to an empty text, so a successful result is never empty
    // and "" can stand for failure.
    auto cipher = engine::Crypto::EncryptDesCbc(engine::Crypto::Utf8ToUtf16LE(str), key, key);
    if (!cipher) {
        engine::Console::LogError("EncryptDES: the cipher failed; the key must be 4 characters of 2 bytes each");
        return "";
    }
    return engine::Crypto::Base64Encode(*cipher);
}

// Undoes `EncryptDES` in reverse order: Base64, DES, then UTF-16LE back to UTF-8.
std::optional<std::string> Formula::DecryptDES(const std::string& str) {
    auto bytes = engine::Crypto::Base64Decode(str);
    if (!bytes) return std::nullopt;
    engine::Bytes key = CipherKey();
    auto plain = engine::Crypto::DecryptDesCbc(*bytes, key, key);
    if (!plain) return std::nullopt;
    return engine::Crypto::Utf16LEToUtf8(*plain);
}

// A plain record such as "{}" has characters outside the Base64 alphabet, so it fails at the first
// step and comes back unchanged.
std::string Formula::DecryptDESOrPlain(const std::string& str) { return DecryptDES(str).value_or(str); }
