// AttributionData: the attribution settings ("plovikkit_attribution_settings").
#pragma once
#include <string>

#include "engine/io/Record.h"

namespace PlovikKitInternal {

struct AttributionData {
    std::string Attribution;       // provider name
    std::string AttributionToken;  // the provider's app token
};
QS_RECORD(AttributionData, Attribution, AttributionToken)

}  // namespace PlovikKitInternal
