#include "views/ui/controls.h"

#include "platform/core/log.h"
#include "views/ui/image.h"
#include "views/ui/timer.h"

namespace fangrove::ui {
namespace {

constexpr int spinnerPictures = 16;
constexpr float secondsPerSpinnerPicture = 0.1F;

std::string LabelText(const UIData::Properties& properties) {
    try {
        return UIData::GetProperty<UIData::UIText>(properties, "text").value;
    } catch (const std::exception& failure) {
        Log::Error("Error getting Label value {}", failure.what());
        return "err";
    }
}

} // namespace

Label* Label::initWithFrame(const Frame& frame) {
    if (!tryCreateClear(frame))
        return nullptr;
    setText(LabelText(properties));
    return this;
}

void Label::setText(std::string_view text) {
    try {
        _internalView->_setText(text);
    } catch (const std::exception& failure) {
        Log::Info("{}", failure.what());
    }
}

std::string TitledView::getTitle() const {
    const auto* title = UIData::FindProperty<UIData::UINormalTitle>(properties, "title");
    return title ? title->value : "";
}

void TitledView::initWithTitle(const Frame& frame, std::string_view noImageError) {
    View::initWithFrame(frame);
    if (const auto* image =
            UIData::FindProperty<UIData::UIImage>(properties, "normalBackgroundImage"))
        _internalView->_setBackgroundImage(image->value);
    else
        Log::Error("{}", noImageError);
    setColor(1, 1, 1, 0);
    _internalView->_setText(getTitle());
    _internalView->_setTextAlignment("center");
}

Button* Button::initWithFrame(const Frame& frame) {
    initWithTitle(frame, "Error no background image was set : ");
    return this;
}

void Button::setBackgroundImageForState(std::string_view fileName, State /*state*/) {
    _internalView->_setBackgroundImage(fileName);
}

TextField* TextField::initWithFrame(const Frame& frame) {
    initWithTitle(frame, "Error no background image was set for textfield");
    return this;
}

void TextField::setBackgroundImage(std::string_view fileName) {
    _internalView->_setBackgroundImage(fileName);
}

ImageView* ImageView::initWithFrame(const Frame& frame) {
    tryCreate({.type = EngineFacade::ViewTypes::ImageView,
               .idPrefix = "ImageView",
               .nameHint = "ImageView",
               .passesProperties = true},
              frame);
    return this;
}

ImageView* ImageView::initWithImage(const Image& image) {
    initWithFrame({.size = image.getSize()});
    _internalView->_setBackgroundImage(image);
    return this;
}

void ImageView::setBackgroundImage(std::string_view fileName) {
    _internalView->_setBackgroundImage(fileName);
}

ActivityIndicatorView* ActivityIndicatorView::initWithFrame(const Frame& frame) {
    View::initWithFrame(frame);
    const auto tick = [this](Timer& /*sender*/) { update(); };
    Timer::scheduledTimerWithTimeInterval(secondsPerSpinnerPicture, *this, Selector::selector(tick),
                                          {}, true);
    try {
        showPicture(0);
    } catch (const std::exception& failure) {
        Log::Info("{}", failure.what());
    }
    return this;
}

void ActivityIndicatorView::update() {
    showPicture(_iter);
    _iter = (_iter + 1) % spinnerPictures;
}

void ActivityIndicatorView::showPicture(int number) {
    if (_internalView)
        _internalView->_setBackgroundImage(
            fmt::format("UIActivityIndicatorViewStyleGraySmall_{}.png", number));
}

} // namespace fangrove::ui
