#pragma once

#include "gameplay/paths/bezier.h"
#include "gameplay/player_control.h"
#include "gameplay/snake_event.h"
#include "platform/draw/texture.h"

#include <optional>

namespace fangrove {

/// The walker used in play. It sets the speed of the walk clip that carries the camera round the
/// loop, finds the next encounter, glides to it (camera_approach.cpp) and draws the compass under
/// the finger (camera_compass.cpp). Positions and speeds are in lengths of the loop.
class CameraControl : public PlayerControl::Walker {
public:
    enum class SpeedControl {
        /// By the finger's offset from the centre, along the path's direction.
        Compas,
        /// The same, with only two directions, which hold while the finger is down.
        Slider,
        /// By how long the finger has been held.
        Hold,
    };
    enum class SlowdownMode { SimpleTime, BezierTime, BezierSpace, None };

    struct ScaledBezier {
        float duration = 0;
        BezierCurve curve;
    };

    Handle<PlayerControl> player;
    /// Its default clip is the walk.
    Handle<Animation> walkAnim;
    /// Its children, in path order, give the path's directions. May be absent.
    Handle<SceneObject> curveSamplesRoot;
    SpeedControl speedCtrl = SpeedControl::Compas;
    float maxSpeed = 0.05F;
    /// Outside the Hold mode, a creature is noticed only at this speed or less.
    float stopSpeed = 0.01F;
    float eventRange = 0.01F;
    /// Seconds for the longest approach, and to coast to rest.
    float slowDownDuration = 2.5F;
    float pauseDuration = 1;
    /// Fly the camera to the creature's anchor, instead of walking to the event.
    bool useBezierSpace = false;

    /// The first event; later, that of the present or the last encounter.
    Handle<SnakeEvent> encounter;
    float startPosition = 0;
    bool skipFirst = false;
    bool snapToFirst = false;
    /// How many creatures lie in wait at once.
    int concurrentEncounters = 1;
    /// As against a spider.
    float snakeChance = 0.5F;
    Handle<SoundSource> walkSound;

    TexturePtr crosshairRingTex;
    TexturePtr crosshairPrintTex;
    TexturePtr crosshairArrowTex;
    Color crosshairTintPrint;
    Color crosshairTintNormal;
    Color crosshairTintWarn{1, 0, 0};
    Color crosshairTintDanger{1, 0, 0};
    float crosshairBaseRotation = 0;
    /// The level screen sets both as it fades out.
    bool lockFingerPos = false;
    bool pauseFingerPrintAnimation = false;

    bool HasMorePaths() const override { return static_cast<bool>(encounter); }
    void ContinuePath() override;
    void PreparePath() override;

    /// From 0 to 1.
    float GetPosition() const { return Repeat(state->NormalizedTime(), 1.0F); }
    /// The last touch, in GUI pixels.
    Vec2 GetTarget() const;
    void TryDrawCompas(float opacity) const;

    /// The signed shortest way round the loop.
    static float CyclicDisplacement(float pos, float dst);
    /// A curve that leaves at `vel` and comes to rest at `dst`.
    ScaledBezier ComputeBezierSlowdown(Vec3 pos, Vec3 rot1, Vec3 dst, Vec3 rot2, Vec3 vel,
                                       float maxTangLen) const;

private:
    void Start() override;
    void Update() override;

    void BuildTangents();
    Vec3 TangentAt(float time) const;
    void ReadTouch();
    float ComputeCompasMagnitude() const;
    float ComputeHoldMagnitude() const { return Clamp01(pressedTime); }
    void ContinueWalking();
    void SlowDown();
    void SimulateWalkSound();
    void SampleWalk(float time);
    float SecondsSinceWalking() const;

    void SpawnEvents(SnakeEvent::List events);
    SnakeEvent::List ChooseNextEvents() const;
    void DetectEncounter();
    void EncounterSnake(SnakeEvent& event);
    void SnakeEncountered();

    void ComputeEncounterSlowdown(const SnakeEvent& event, float timePos);
    void SlowToEncounter();
    void ResetCameraPanning() const;

    Color CompasTint() const;
    void DrawCompasNeedle(Vec2 origin, float ratio, float baseRotDeg, float scale) const;

    Handle<AnimationState> state;
    std::vector<Vec3> tangents;
    Vec3 tang = rightAxis;
    /// As last commanded: it keeps its value when the finger lifts.
    float speed = 0;
    double lastWalkTime = notANumber;
    Vec3 oldPosition{0};
    /// Over the frame before this one.
    Vec3 velocity{0};
    float lastFrameTime = 1;
    float walkSoundCooldown = 0;

    bool touched = false;
    Vec2 touchPos{0};
    float pressedTime = 0;
    float releasedTime = 0;

    /// The events whose creatures lie ahead; unset in a scene with no events.
    std::optional<SnakeEvent::List> encounters;
    bool firstPath = true;
    bool encountering = false;
    bool encounterReached = false;
    SlowdownMode encounterMode = SlowdownMode::None;
    ScaledBezier approach;
    /// Where the camera belongs while it is away at a creature.
    Handle<SceneObject> camParent;
    Transform camLocal;
};

} // namespace fangrove
