/*
 * Turns the configuration service's JSON into a `MediationData`, and separately into a line fit
 * for the log. Both ways begin in `Read`, which reports bad text as a discarded value instead of
 * an exception. After that, parsing is lenient: small helpers replace each missing or mistyped
 * member with an empty value, so only text that is no JSON object fails as a whole.
 */
#include "ads/mediation/mediation_data.h"

#include <fmt/format.h>
#include <algorithm>

#include <nlohmann/json.hpp>

namespace ember::inline Velmora::inline AdManagement::inline Common {
namespace {

using Json = nlohmann::ordered_json;

// `find` on a value that is not an object gives `end()`, so lookups can be chained: without
// "admob", its record is read from null and all its texts are empty. The result may point into
// `record`, which must outlive it.
const Json& Member(const Json& record, const char* key) {
  static const Json kMissing;
  const auto found = record.find(key);
  return found == record.end() ? kMissing : *found;
}

std::string TextOf(const Json& value) { return value.is_string() ? value.get<std::string>() : ""; }

int IntOf(const Json& value) {
  // Going through double keeps large numbers from wrapping: 3000000000 becomes 2147483647 and 12.9
  // becomes 12. A number in quotes counts as 0.
  return value.is_number() ? static_cast<int>(std::clamp<double>(value.get<double>(), INT32_MIN, INT32_MAX)) : 0;
}

std::vector<std::string> TextsOf(const Json& value) {
  std::vector<std::string> texts;
  if (!value.is_array()) return texts;
  // An entry that is not a string becomes an empty text instead of being dropped, so the others
  // keep their positions.
  for (const Json& entry : value) texts.push_back(TextOf(entry));
  return texts;
}

/// A record of texts, from the keys of its fields in order.
template <class Record, class... Keys>
Record RecordOf(const Json& value, Keys... keys) {
  // Fills the fields by position. The keys must follow the declaration order of the struct; as all
  // fields are strings, a swapped pair would still compile.
  return {TextOf(Member(value, keys))...};
}

/// Names the place of a fault but quotes nothing of the text, which may hold secrets.
Json Read(std::string_view json, std::string* error) {
  try {
    return Json::parse(json);
  } catch (const Json::parse_error& fault) {
    if (error) *error = fmt::format("syntax error at byte {}", fault.byte);
  } catch (const Json::exception&) {
    if (error) *error = "a number out of range";
  }
  // Differs from null, which is valid JSON and gets the "not a JSON object" message in `Parse`.
  return Json::value_t::discarded;
}

/// Hides what the members of these names hold, at any depth. False when the value nests too deeply to be shown.
bool HideSecrets(Json& value, int depth = 0) {
  static constexpr std::string_view kSecrets[] = {"app_signature", "sdk_key"};
  constexpr int kDeepestShown = 16;
  // The outermost value has depth 0, so depth 16 still passes and 17 fails the whole text. This
  // bounds the recursion here and in the later `dump`.
  if (depth > kDeepestShown) return false;
  if (!value.is_structured()) return true;
  for (auto& [key, member] : value.items()) {
    if (value.is_object() && std::ranges::find(kSecrets, key) != std::end(kSecrets)) {
      // Replaces the whole member without descending, so a secret that is itself an object or
      // array is hidden too.
      member = "(hidden)";
    } else if (!HideSecrets(member, depth + 1)) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::optional<MediationData> MediationData::Parse(std::string_view json, std::string* error) {
  const Json reply = Read(json, error);
  if (reply.is_discarded()) return std::nullopt;
  if (!reply.is_object()) {
    if (error) *error = "not a JSON object";
    return std::nullopt;
  }
  return MediationData{
      TextOf(Member(reply, "version")),
      RecordOf<Chartboost>(Member(reply, "chartboost"), "app_id", "app_signature"),
      RecordOf<Applovin>(Member(reply, "applovin"), "app_bundle_id_or_package_name", "sdk_key"),
      RecordOf<Admob>(Member(reply, "admob"), "interstitial_ad_unit_id", "rewarded_video_ad_unit_id", "smart_banner"),
      RecordOf<Vungle>(Member(reply, "vungle"), "app_id", "interstitial_placement_id", "rewarded_placement_id"),
      RecordOf<AdColony>(Member(reply, "adcolony"), "app_id", "interstitial_video_zone_id", "rewarded_video_zone_id"),
      IntOf(Member(reply, "interstitial_timer")),
      TextsOf(Member(reply, "interstitial")),
      TextsOf(Member(reply, "rewarded")),
      IntOf(Member(reply, "app_version")),
  };
}

std::string MediationData::ForTheLog(std::string_view json) {
  Json reply = Read(json, nullptr);
  if (reply.is_discarded()) return fmt::format("({} bytes that are not JSON)", json.size());
  if (!HideSecrets(reply)) return fmt::format("({} bytes that nest too deeply to show)", json.size());
  // Writes a single line, and replaces invalid UTF-8 where the default handler would throw.
  return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace ember::inline Velmora::inline AdManagement::inline Common
