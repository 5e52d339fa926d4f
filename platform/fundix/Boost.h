// The platform and the library refer to Boost as `zqboost`.
#pragma once

namespace boost {}
namespace zqboost = boost;
