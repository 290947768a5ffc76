// ImpressionData: the content of "plovikkit_impression_log.txt".
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/io/Record.h"
#include "sdk/ImpressionObject.h"

namespace PlovikKitInternal {

struct ImpressionData {
    std::int32_t FirstStartTimestamp = 0;     // 0: never set
    std::vector<ImpressionObject> Data;       // oldest first
    std::vector<std::string> AnalyzedEvents;  // milestones already sent
};
QS_RECORD(ImpressionData, FirstStartTimestamp, Data, AnalyzedEvents)

}  // namespace PlovikKitInternal
