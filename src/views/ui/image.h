#pragma once

#include "views/engine/engine_facade.h"

namespace fangrove::ui {

class Image : public EngineFacade::Image {
public:
    /// By bare file name; a PNG when it has no file type.
    static Image imageNamed(std::string_view fileName);

    // An image that could not be loaded has no name and no size.
    std::string fileName() const override { return _internalInst ? _internalInst->fileName() : ""; }
    Size getSize() const override { return _internalInst ? _internalInst->getSize() : Size(); }
    const EngineFacade::Image* getImpl() const override { return _internalInst.get(); }

private:
    std::shared_ptr<const EngineFacade::Image> _internalInst;
};

} // namespace fangrove::ui
