// The job-hunting page of the opening: after the applications, the morning after, read by dragging
// a tall page upward. The phone rings with a refusal, then the cat house calls; the player turns
// other offers down, accepts, walks to the cat house's door and knocks, and goes in to the story.
//
//   page y   what holds it                       released by
//   900      the job seeker still asleep          起床
//   1800     the phone ringing                     a tap on the phone
//   2700     the cat house's offer                 接受 (拒绝 only makes the cat house insist)
//   4500     the cat house's door                  走到门口, then 敲门
//   5400     the end of the page                   进门 closes the page and opens the story
//
// 跳过 closes the page and goes straight to the house.
#pragma once

namespace engine {
class GameObject;
class Log;
} // namespace engine

namespace game::story_scene {

struct Screen;

// The page and its fixed buttons over the whole canvas, inactive until shown.
engine::GameObject* buildJobHuntPage(Screen& s, engine::Log& log);

} // namespace game::story_scene
