// The main window's clip played by the decorations' clip player.
#include "app/looping_clip.h"

#include <QBoxLayout>

#include "widgets/decorations/clip_player.h"
#include "widgets/decorations/clips.h"

namespace tarvex::app {

LoopingClip* MakeMainWindowClip(QWidget* parent) {
    return new PlayerClip(parent);
}

PlayerClip::PlayerClip(QWidget* parent) : LoopingClip(parent) {
    setObjectName(QStringLiteral("mainClip"));
    player_ = new deco::ClipPlayer(this);
    player_->setObjectName(QStringLiteral("mainClipPlayer"));
    player_->setOnWindowColour(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(player_);
    const std::optional<deco::ClipFormat> format = deco::clipFormat(deco::kMainWindowClip);
    if (format)
        setFixedSize(format->size);
}

void PlayerClip::playLoop(int clip) {
    // A clip the program does not have leaves the place empty.
    if (player_->open(clip))
        player_->play();
}

void PlayerClip::stop() {
    player_->stop();
}

bool PlayerClip::playing() const {
    return player_->isPlaying();
}

}  // namespace tarvex::app
