// The picture window's caption, clip and button.
#include "lists/zodiac.h"

#include "lists/list_texts.h"

namespace tarvex {

ZodiacPicture::ZodiacPicture(std::optional<int> month) : caption_(list_texts::kPictureCaption) {
    if (!month)
        return;
    const ZodiacMonth& chosen = kZodiacMonths[static_cast<std::size_t>(*month)];
    caption_ = chosen.caption;
    clip_ = chosen.clip;
}

std::string_view ZodiacPicture::buttonText() const {
    return playing_ ? list_texts::kStop : list_texts::kPlay;
}

bool ZodiacPicture::press() {
    playing_ = !playing_;
    return playing_;
}

}  // namespace tarvex
