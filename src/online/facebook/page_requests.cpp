#include "online/facebook/page_requests.h"

#include "online/facebook/site.h"
#include "platform/core/log.h"
#include "platform/core/text.h"

#include <algorithm>
#include <utility>

namespace fangrove::FB {
namespace {

constexpr const char* noStatus = "?";
constexpr const char* desktopUserAgent =
    "Mozilla/5.0 (Macintosh; Intel Mac OS X 10.8; rv:24.0) Gecko/20100101 Firefox/24.0";

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    std::string_view separator;
    for (const std::string_view part : Split(text, from))
        result.append(std::exchange(separator, to)).append(part);
    return result;
}

void SetField(Base::FormFields& fields, const std::string& name, const std::string& value) {
    const auto field = std::ranges::find(fields, name, &Base::FormField::name);
    if (field == fields.end())
        fields.push_back({name, value});
    else
        field->value = value;
}

/// A browser posts only the button that was pressed.
void PressConfirm(FBFormData& form) {
    std::erase_if(form.fields, [&](const Base::FormField& field) {
        const std::string& type = form.nameTypeMapping[field.name];
        return (type == "submit" || type == "SUBMIT") && field.name != "__CONFIRM__";
    });
}

/// The last page is a script that sends the browser to an address with the token in it.
FBPermissionDocument ReadFinalRedirect(std::string script) {
    script = ReplaceAll(script, "window.location.href=\"", "");
    script = ReplaceAll(script, "\";", "");
    script = ReplaceAll(script, "\\/", "/");
    const auto url = Url::Parse(Trim(script));
    if (!url)
        throw FacebookError("The permission page's script is not a URI");
    if (url->scheme != "fbconnect" || url->host != "success")
        return {.statusMessage = "Missing fbconnect parameters"};

    const auto token = FindQueryValue(url->fragment, "access_token");
    const auto expires = FindQueryValue(url->fragment, "expires_in");
    if (!token || !expires)
        return {.statusMessage = "No access token available"};
    return {
        .statusMessage = "Okay", .success = true, .accessToken = *token, .accessExpires = *expires};
}

} // namespace

Base::URLRequest FBPageRequest::MakeFormRequest(const FBLoginFormData& form,
                                                const std::string& Referer) {
    const auto site = Url::Parse(Site::origin);
    const auto target = Url::Parse(form.action);
    if (!site || !target || !Base::MayCarryForm(*site, *target))
        throw FacebookError("Refusing to post a form outside the site");
    if (const auto page = Url::Parse(Referer); page && page->IsHttps() && !target->IsHttps())
        throw FacebookError("Refusing to post a form from https down to http");

    auto request = MakeBrowserRequest("POST", form.action);
    request.addOrSetHeaderField("Referer", Referer);
    request.SetFormData(form.fields);
    return request;
}

void FBPageRequest::parseDoc(std::string_view data) {
    doc = MarkupNode::ParseHtml(data);
    statusMessage = TextOf("//span[@class='mfss']").value_or(noStatus);
}

std::optional<std::string> FBPageRequest::TextOf(const char* query) const {
    const auto node = doc->SelectFirst(query);
    return node ? std::optional(node->InnerText()) : std::nullopt;
}

std::optional<std::string> FBPageRequest::AttributeOf(const char* query, const char* name) const {
    const auto node = doc->SelectFirst(query);
    return node ? node->Attribute(name) : std::nullopt;
}

FBFormData FBPageRequest::ReadInputs() const {
    FBFormData form;
    for (const MarkupNode& input : doc->Select("//input")) {
        const std::string name = input.Attribute("name").value_or("");
        if (!form.nameTypeMapping.emplace(name, input.Attribute("type").value_or("")).second)
            throw FacebookError(fmt::format("The page has two inputs named \"{}\"", name));
        form.fields.push_back({name, input.Attribute("value").value_or("")});
    }
    return form;
}

FBFormData FBPageRequest::ReadPermissionForm() const {
    FBFormData form = ReadInputs();
    form.action = AttributeOf("//form[@id='platformDialogForm']", "action").value_or("");
    if (!form.action.empty())
        form.action = Site::origin + form.action;
    return form;
}

FBLoginDocument FBLandingPageRequest::get(const std::string& app_key, const std::string& scope) {
    Base::URLRequest::userAgent = desktopUserAgent;
    auto request = MakeBrowserRequest(
        "GET", fmt::format("{}/dialog/oauth?type=user_agent&display=touch"
                           "&redirect_uri=fbconnect%3A%2F%2Fsuccess&sdk=ios&scope={}&client_id={}",
                           Site::origin, scope, app_key));
    parseDoc(request.StartSynchronous().textData);

    const auto action = AttributeOf("//form[@id='login_form']", "action");
    if (!action)
        throw FacebookError("Error getting action");
    return {.form = {.fields = ReadInputs().fields, .action = ReplaceAll(*action, "&amp;", "&")},
            .url = request.resultUrl,
            .statusMessage = statusMessage,
            .emailText = TextOf("(//input[@name='email'])[1]/..").value_or(""),
            .passwText = TextOf("(//input[@name='pass'])[1]/..").value_or("")};
}

FBLoginResultDocument FBLoginRequest::get(const std::string& Referer, FBLoginFormData formData,
                                          const std::string& username,
                                          const std::string& password) {
    SetField(formData.fields, "pass", password);
    SetField(formData.fields, "email", username);
    auto request = MakeFormRequest(formData, Referer);
    parseDoc(request.StartSynchronous().textData);
    if (statusMessage == noStatus)
        statusMessage = TextOf("//div[@class='c']").value_or(noStatus);

    constexpr const char* appImage =
        "//img[@class='-cx-PRIVATE-mPlatformDialogOauth__app-logo l img']";
    FBLoginResultDocument result{
        .url = request.resultUrl,
        .statusMessage = statusMessage,
        .appImageUrl = AttributeOf(appImage, "src").value_or(""),
        .loggedInAsText = TextOf("//span[@class='mfsxs fcg']").value_or(""),
        .success = request.resultUrl.find("/login.php?") == std::string::npos};
    if (result.success)
        result.permissionForm = ReadPermissionForm();
    Log::Info("FBLoginRequest: StatusMessage : {}", Clip(statusMessage));
    return result;
}

FBPermissionDocument FBPermissionRequest::get(FBFormData form, const std::string& Referer) {
    PressConfirm(form);
    auto request = MakeFormRequest(form, Referer);
    parseDoc(request.StartSynchronous(Base::URLRequest::Client::Second).textData);

    FBPermissionDocument result{.statusMessage = "Unexpected data returned from server"};
    if (const auto script = TextOf("//script[@type='text/javascript']")) {
        result = ReadFinalRedirect(*script);
    } else if (Has("//strong[@class='permissions_app_name']")) {
        result.permissionForm = ReadPermissionForm();
        result.nextPermission = true;
        result.success = true;
        result.url = form.action;
    }
    Log::Info("FBPermissionDocument: StatusMessage : {}", Clip(result.statusMessage));
    return result;
}

} // namespace fangrove::FB
