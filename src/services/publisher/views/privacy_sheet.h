#pragma once

namespace services {

void OpenPrivacySheet();

}  // namespace services
