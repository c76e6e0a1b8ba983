/*
 * Keeps the player's choice about analytics in the preferences as an integer; a missing key reads
 * as 1, so analytics are allowed until refused.
 */
#include "services/publisher/privacy.h"

#include "engine/storage/preferences.h"
#include "services/publisher/views/privacy_sheet.h"

namespace services::Privacy {
namespace {

constexpr const char* kAnalyticsKey = "Publisher_AnalyticsAllowed";

}  // namespace

void ShowScreen() { OpenPrivacySheet(); }

bool AllowsAnalytics() { return engine::Preferences::GetInt(kAnalyticsKey, 1) != 0; }

void SetAllowsAnalytics(bool allowed) { engine::Preferences::SetInt(kAnalyticsKey, allowed); }

}  // namespace services::Privacy
