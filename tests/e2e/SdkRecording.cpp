// The SDK's recording native side, shared with the SDK's own tests.
#include "tests/sdk/SdkFakes.cpp"
