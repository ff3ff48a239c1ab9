#pragma once

#include "views/ui/view.h"

namespace fangrove::ui {

/// One line of text on a clear background.
class Label : public View {
public:
    Label* initWithFrame(const Frame& frame) override;
    std::string_view className() const override { return "Label"; }

    /// Shown when the label is next rebuilt, as it is after any move or change of visibility.
    void setText(std::string_view text);
    void setTextAlignment(std::string_view mode) { _internalView->_setTextAlignment(mode); }
};

/// A picture with a centred title: what a button and a text field have in common.
class TitledView : public View {
public:
    std::string getTitle() const;

protected:
    void initWithTitle(const Frame& frame, std::string_view noImageError);
};

class Button : public TitledView {
public:
    enum class State { Normal, Pressed };

    Button* initWithFrame(const Frame& frame) override;
    std::string_view className() const override { return "Button"; }

    /// The states are not told apart: the image set last is the one shown.
    void setBackgroundImageForState(std::string_view fileName, State state);
};

class TextField : public TitledView {
public:
    TextField* initWithFrame(const Frame& frame) override;
    std::string_view className() const override { return "TextField"; }

    void setBackgroundImage(std::string_view fileName);
};

class ImageView : public View {
public:
    ImageView* initWithFrame(const Frame& frame) override;
    /// In place of initWithFrame, at a unit for each pixel.
    virtual ImageView* initWithImage(const Image& image);
    std::string_view className() const override { return "ImageView"; }

    void setBackgroundImage(std::string_view fileName);
};

/// A spinner. It turns for as long as it lives, whatever it has been told.
class ActivityIndicatorView : public View {
public:
    ActivityIndicatorView* initWithFrame(const Frame& frame) override;
    std::string_view className() const override { return "ActivityIndicatorView"; }

    void startAnimating() { _animating = true; }
    void stopAnimating() { _animating = false; }
    bool isAnimating() const { return _animating; }
    /// Shows the next picture. Its timer calls this.
    void update();

private:
    void showPicture(int number);

    bool _animating = true;
    int _iter = 0;
};

} // namespace fangrove::ui
