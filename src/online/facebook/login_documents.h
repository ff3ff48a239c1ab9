#pragma once

#include "online/http/url_request.h"

#include <map>
#include <string>

// What is read from each page of the login.
namespace fangrove::FB {

struct FBLoginFormData {
    Base::FormFields fields;
    std::string action;
};

struct FBFormData : FBLoginFormData {
    /// Each input's type, by its name.
    std::map<std::string, std::string> nameTypeMapping;
};

struct FBLoginDocument {
    FBLoginFormData form;
    /// Where the redirects ended.
    std::string url;
    std::string statusMessage;
    std::string emailText;
    std::string passwText;
};

struct FBLoginResultDocument {
    /// Where the redirects ended.
    std::string url;
    std::string statusMessage;
    std::string appImageUrl;
    std::string loggedInAsText;
    bool success = false;
    FBFormData permissionForm;
};

struct FBPermissionDocument {
    std::string statusMessage;
    bool success = false;
    std::string accessToken;
    std::string accessExpires;
    /// Set when the page asks for more permissions, with the form that grants them.
    bool nextPermission = false;
    std::string url;
    FBFormData permissionForm;
};

} // namespace fangrove::FB
