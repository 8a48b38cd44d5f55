/*
 * Reads the date header of one web response and starts the game clock from it. GetWebTime sends
 * the request to the stored address, waits for the reply across frames and passes the header text
 * to FormattingGMT, which answers UTC seconds or nothing. An empty address, a failed request, a
 * missing header or an unparsable date each end the routine before the clock is touched.
 */
#include "framework/WebTime.h"

#include <array>
#include <cstdio>
#include <cstring>

#include "engine/platform/CivilDays.h"
#include "engine/platform/WebRequest.h"
#include "framework/Log.h"
#include "framework/TimeTools.h"

namespace {

std::string& UrlSetting() {
    static std::string url;
    return url;
}

}  // namespace

void WebTime::SetUrl(std::string url) { UrlSetting() = std::move(url); }
const std::string& WebTime::Url() { return UrlSetting(); }

std::optional<std::int64_t> WebTime::FormattingGMT(const std::string& gmt) {
    static constexpr std::array<const char*, 7> kDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char day[4] = {}, month[4] = {}, zone[8] = {};
    int dd = 0, yyyy = 0, hh = 0, mm = 0, ss = 0, used = 0;
    // Eight conversions must succeed, and since %n is not counted among them, its stored length is
    // compared with the whole text so that trailing characters are refused.
    bool ok = std::sscanf(gmt.c_str(), "%3[A-Za-z], %2d %3s %4d %2d:%2d:%2d %7s%n", day, &dd, month, &yyyy, &hh, &mm, &ss,
                          zone, &used) == 8 &&
              static_cast<size_t>(used) == gmt.size();
    // "ddd," arrives with its comma glued to the day name.
    ok = ok && gmt.size() > 4 && gmt[3] == ',';
    int monthIndex = -1;
    for (int i = 0; ok && i < 12; ++i)
        if (std::strcmp(month, kMonths[static_cast<size_t>(i)]) == 0) monthIndex = i;
    bool dayKnown = false;
    for (const char* d : kDays) dayKnown = dayKnown || std::strncmp(gmt.c_str(), d, 3) == 0;
    long offsetSeconds = 0;
    // An offset is five characters, and subtracting it gives UTC: +0200 yields 7200 seconds, so
    // 22:07:25 becomes 20:07:25.
    if (ok && std::strcmp(zone, "GMT") != 0) {
        int oh = 0, om = 0;
        ok = std::strlen(zone) == 5 && (zone[0] == '+' || zone[0] == '-') && std::sscanf(zone + 1, "%2d%2d", &oh, &om) == 2;
        offsetSeconds = (zone[0] == '-' ? -1 : 1) * (oh * 3600L + om * 60L);
    }
    // A second of 60 is let through for leap seconds and lands on the start of the next minute.
    ok = ok && dayKnown && monthIndex >= 0 && dd >= 1 && dd <= 31 && hh < 24 && mm < 60 && ss < 61;
    if (!ok) {
        Log::Error("时间转换错误...", LogColor::red);
        return std::nullopt;
    }
    std::int64_t days = engine::DaysFromCivil(yyyy, static_cast<unsigned>(monthIndex + 1), static_cast<unsigned>(dd));
    // For 28 Dec 2026 20:07:25 GMT this is 20815 days of 86400 seconds plus 72445, giving
    // 1798488445.
    return days * 86400 + hh * 3600 + mm * 60 + ss - offsetSeconds;
}

engine::Routine WebTime::GetWebTime() {
    Log::Debug("开始获取服务器时间... 获取地址是: " + Url(), LogColor::green);
    if (Url().empty()) co_return;
    auto request = engine::WebRequest::Get(Url());
    request->timeout = 3;
    auto op = request->SendWebRequest();
    engine::WaitUntil done{[op] { return op->isDone(); }};
    co_await done;
    if (request->result() != engine::WebRequestResult::Success) co_return;
    auto date = request->GetResponseHeader("Date");
    if (!date) {
        Log::Debug("没有获取到key为DATE对应的Value值...", LogColor::green);
        co_return;
    }
    Log::Debug("本地时间：" + std::to_string(TimeTools::GetTimeStamp()), LogColor::green);
    auto parsed = FormattingGMT(*date);
    if (!parsed) co_return;
    Log::DebugF("原始时间戳{0}，转换后的时间{1}", *date, *parsed);
    // As a login sets it: the clock then runs on from this time with unscaled time.
    TimeTools::SetDateTimeStart(*parsed);
    Log::Debug("网络时间：" + std::to_string(TimeTools::GetTimeStamp()), LogColor::green);
}
