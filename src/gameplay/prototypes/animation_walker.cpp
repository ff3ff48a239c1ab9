/*
 * Rides animated paths in order: ContinuePath attaches the object to the next path and plays it,
 * and Update enables the creature at its end once the clip stops.
 */
#include "gameplay/prototypes/animation_walker.h"

namespace fangrove {

void AniSnakePath::Wakeup() const {
    Log::Info("!!!wakeup!!!!");
    snake->Wakeup();
}

void AniSnakePath::Play() const {
    Object().Get<Animation>().Play(Clip().Name());
}

void AnimationWalker::ContinuePath() {
    if (!HasMorePaths())
        return;
    const AniSnakePath& path = *paths[++pathIndex];
    Object().SetParent(&path.Object());
    path.Play();
    waiting = false;
}

void AnimationWalker::Update() {
    // The flag is tested first because pathIndex is -1 until a path has begun.
    if (waiting || paths[pathIndex]->IsPlaying())
        return;
    waiting = true;
    Creature& creature = *paths[pathIndex]->snake;
    Log::Info("Destination reached: {}", creature.Name());
    creature.SetEnabled(true);
}

} // namespace fangrove
