#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/Delegate.h"
#include "engine/core/TypeName.h"
#include "engine/math/Color.h"
#include "engine/platform/Application.h"
#include "framework/ConfigHooks.h"
#include "framework/ILog.h"

struct LanguageConfig;

/// The helpers every feature calls: config rows with the server's overrides applied,
/// localized texts and the current language, large-number texts, Chinese numerals,
/// rich-text colours, integer limits and the string cipher of the save files.
/// Main thread only, except the cipher, which keeps no state.
class Formula {
public:
    // Config lookup.

    /// The server's override row of that id if there is one, else the table's row; a
    /// missing id is logged "策划策划策划检查！！！配置<Class>不存在ID:<id>" (once per class and
    /// id for the run: callers look up every frame) and gives null.
    template <class T, template <class...> class Map, class... Rest>
    static T* GetConfig(Map<int, T*, Rest...>& dic, int aID) {
        if (T* row = Override<T>(ConfigHooks::OverrideById(TableName<T>(), aID))) return row;
        if (T* const* found = Find<T>(dic, aID)) return *found;
        ReportMissing(engine::DemangledName(typeid(T)), aID);
        return nullptr;
    }
    /// By position: out of range is logged "配置<Class>索引越界<index>" and gives null.
    template <class T, class Alloc>
    static T* GetConfig(std::vector<T*, Alloc>& list, int aIndex) {
        if (aIndex < 0 || static_cast<std::size_t>(aIndex) >= list.size()) {
            engine::Console::LogError("配置" + TableName<T>() + "索引越界" + std::to_string(aIndex));
            return nullptr;
        }
        if (T* row = Override<T>(ConfigHooks::OverrideByIndex(TableName<T>(), aIndex))) return row;
        return list[static_cast<std::size_t>(aIndex)];
    }

    // Language.

    /// Raised after the current language changed.
    static engine::Delegate<void()>& LanguageChanged();
    static const std::map<engine::SystemLanguage, std::string>& PairSysToCustom();
    /// The current code; read from the stored setting "Language" while none is cached.
    static const std::string& CurLang();
    /// A new code is cached, stored and saved at once, then `LanguageChanged` is raised.
    static void SetCurLang(const std::string& value);
    /// The code of a system language; a language without one leaves `CurLang` as it is.
    static void SetLanguage(engine::SystemLanguage language);

    /// The row's text in `lang`, the `CN` text for an unknown code, "" for no row.
    static std::string GetLanguage(const LanguageConfig* languageConfig, const std::string& lang);
    static std::string GetLanguage(int aID);
    static std::string GetLanguage(int aID, const std::string& lang);
    /// The current language's text used as a format ("{0}", "{1}"); "" for an unknown id.
    template <class... A>
    static std::string FormatLanguage(int aID, A&&... args) {
        std::string format = GetLanguage(aID);
        if (format.empty()) return format;
        LogArgs store;
        (store.push_back(std::forward<A>(args)), ...);
        return ILog::Render(format, store);
    }
    /// What `TryFormatLanguage` gives: the filled text, or the format as it stands with
    /// the formatter's complaint in `error`.
    struct Formatted {
        std::string text;
        std::string error;
        bool ok() const { return error.empty(); }
    };
    /// `FormatLanguage` filled from a list of texts, saying whether the format's
    /// placeholders fit them (asking for more entries than given fails).
    static Formatted TryFormatLanguage(int aID, const std::vector<std::string>& args);

    // Numbers.

    /// `FormatNumberEn` with the game-wide decimal count and trailing zeros dropped.
    static std::string FormatNumber(double _num);
    static std::string FormatNumber(double _num, int _KeepBit, bool isKeepBitAll);
    static std::string FormatNumberEn(double _num, int _KeepBit, bool isKeepBitAll);
    static std::string FormatNumberCN(double _num, int _KeepBit, bool isKeepBitAll);
    /// At most `KeepBit` decimals (rounded when cut).
    static std::string DotDAO(int KeepBit, double _num);
    static std::string NumberToChinese(int input);
    /// The decimals the game-wide large-number text keeps (`CommonData.LargeNumberKeepBit`,
    /// set by the player data when its common data loads).
    static int LargeNumberKeepBit();
    static void SetLargeNumberKeepBit(int keepBit);

    // Rich text and limits.

    static constexpr engine::Color Red{0.94f, 0.215f, 0.215f, 1.0f};
    static constexpr engine::Color Green{0.627f, 0.843f, 0.1176f, 1.0f};
    /// "<color=#RRGGBBAA>" + str + "</color>".
    static std::string SetStrColor(const std::string& str, const engine::Color& aColor);
    static std::string StrRed(const std::string& str, bool isRed);
    static std::int64_t Min(std::int64_t a, std::int64_t b) { return a < b ? a : b; }
    static std::int64_t Max(std::int64_t a, std::int64_t b) { return a > b ? a : b; }
    /// `Max` with `min`, then `Min` with `max`: when min > max the result is max.
    static std::int64_t Clamp(std::int64_t aValue, std::int64_t min, std::int64_t max) { return Min(Max(aValue, min), max); }

    // Cipher of the save files: DES-CBC with PKCS7 over UTF-16LE text, key = IV = the
    // UTF-16LE bytes of `encryptKey`, as Base64. Safe from any thread.

    /// The key text, a build setting (HD_SAVE_CIPHER_KEY).
    static const std::string& encryptKey();
    /// Tests only, before any cipher use; the reset hook restores the build's key.
    static void SetEncryptKey(const std::string& key);
    /// The key makes the 8 bytes DES needs: 4 characters of the basic plane.
    static bool IsEncryptKeyValid();
    /// "" (never a cipher text) when the cipher fails, logged.
    static std::string EncryptDES(const std::string& str);
    /// Nothing when `str` is not Base64, not whole blocks, or badly padded.
    static std::optional<std::string> DecryptDES(const std::string& str);
    /// For callers that also accept records written as plain text: `str` itself when it
    /// does not decrypt.
    static std::string DecryptDESOrPlain(const std::string& str);

private:
    /// The missing-id line of `GetConfig`, once per class and id.
    static void ReportMissing(const std::string& className, int aID);
    /// Worked out once per table: rows are looked up every frame.
    template <class T>
    static const std::string& TableName() {
        static const std::string name = engine::SimpleTypeName<T>();
        return name;
    }
    template <class T, class Map>
    static T* const* Find(Map& dic, int aID) {
        if constexpr (requires { dic.TryGet(aID); }) {
            return dic.TryGet(aID);
        } else {
            auto it = dic.find(aID);
            return it == dic.end() ? nullptr : &it->second;
        }
    }
    template <class T>
    static T* Override(const ConfigHooks::OverrideRow& o) {
        if (!o.row) return nullptr;
        if (!o.type || *o.type != typeid(T))
            throw std::logic_error("server row of another class for " + engine::SimpleTypeName<T>());
        return static_cast<T*>(const_cast<void*>(o.row));
    }
};
