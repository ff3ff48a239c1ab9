#pragma once

#include "online/facebook/login_documents.h"
#include "platform/markup/markup.h"

#include <optional>

// The three steps of the login, which walk the mobile site as a browser would. Each blocks, and
// throws HttpError or FacebookError.
namespace fangrove::FB {

class FBPageRequest {
protected:
    /// Refuses an action outside the site, and one that leads from an https page down to http.
    static Base::URLRequest MakeFormRequest(const FBLoginFormData& form,
                                            const std::string& Referer);

    void parseDoc(std::string_view data);

    /// These look at the first element that the query selects.
    bool Has(const char* query) const { return doc->SelectFirst(query).has_value(); }
    std::optional<std::string> TextOf(const char* query) const;
    std::optional<std::string> AttributeOf(const char* query, const char* name) const;

    /// Every input of the page, whichever form it is in. Two of one name are an error.
    FBFormData ReadInputs() const;
    FBFormData ReadPermissionForm() const;

    std::string statusMessage;

private:
    std::optional<MarkupNode> doc;
};

class FBLandingPageRequest : FBPageRequest {
public:
    FBLoginDocument get(const std::string& app_key, const std::string& scope);
};

class FBLoginRequest : FBPageRequest {
public:
    FBLoginResultDocument get(const std::string& Referer, FBLoginFormData formData,
                              const std::string& username, const std::string& password);
};

class FBPermissionRequest : FBPageRequest {
public:
    FBPermissionDocument get(FBFormData form, const std::string& Referer);
};

} // namespace fangrove::FB
