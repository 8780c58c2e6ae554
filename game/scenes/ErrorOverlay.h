// The error overlay's screen: a dark panel under the top rows of counters with the list and
// its buttons (关闭, 清空, 堆栈), on a canvas above every other, and a small 错误 button that
// brings it back once it is switched off. Only the panel's list scrolls.
#pragma once

namespace engine {
class Scene;
}

namespace game {

class ErrorDisplay;

ErrorDisplay& addErrorOverlay(engine::Scene& scene);

} // namespace game
