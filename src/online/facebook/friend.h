#pragma once

#include "online/facebook/site.h"

#include <string>

namespace fangrove {

struct Friend {
    std::string name;
    int uid = 123;

    std::string picture_url() const {
        return FB::Site::graphBaseUrl + std::to_string(uid) + "/picture";
    }
};

} // namespace fangrove
