#include "screen/window_screen.h"

#include <SDL.h>

#include <cmath>
#include <cstdint>

#include <sys/mman.h>
#include <unistd.h>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>

#include "screen/errors.h"
#include "screen/fonts.h"
#include "screen/key_input.h"
#include "screen/owned.h"
#include "screen/window_end.h"
#include "screen/window_fit.h"

namespace scr {
namespace {

bool HasEnv(const char* name) {
  const char* v = std::getenv(name);
  return v != nullptr && *v != '\0';
}

std::string NoWindowMessage(const char* what) {
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0')
    return std::string("cannot open the window: no display (DISPLAY is not set)");
  return std::string("cannot open the window on DISPLAY ") + display + ": " + what;
}

// The SDL video subsystem for the life of the window; neither copied nor moved.
class SdlVideo {
 public:
  SdlVideo() {
    // The picture is drawn on the CPU anyway; a GL context would only cost memory and time.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Left to itself SDL would fall back to an invisible off-screen driver when there is no
    // display; the learner must hear of the missing display instead.
    if (std::getenv("SDL_VIDEODRIVER") == nullptr) {
      if (HasEnv("DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
      else if (HasEnv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "wayland");
      else throw StartupError(NoWindowMessage(""));
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw StartupError(NoWindowMessage(SDL_GetError()));
  }
  // Runs only after the constructor succeeded, so the subsystem is up.
  ~SdlVideo() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
  }
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;
};

using SdlWindow = Owned<SDL_Window, SDL_DestroyWindow>;
using SdlSurface = Owned<SDL_Surface, SDL_FreeSurface>;

// Maximised and resizable; sized to the display as well, so that it fills the screen even
// without a window manager.
SdlWindow OpenWindow(const std::string& title) {
  SDL_Rect usable{0, 0, kScreenWidth, kScreenHeight};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0)
    usable = {0, 0, kScreenWidth, kScreenHeight};
  SdlWindow w(SDL_CreateWindow(title.c_str(), usable.x, usable.y, usable.w, usable.h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_MAXIMIZED));
  if (!w) throw StartupError(NoWindowMessage(SDL_GetError()));
  SDL_SetWindowMinimumSize(w.get(), kScreenWidth / 8, kScreenHeight / 8);
  return w;
}

// A surface that borrows the composed picture's pixels.
SdlSurface BorrowPixels(const uint32_t* pixels, int stride_pixels) {
  return SdlSurface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels), kScreenWidth,
                                                       kScreenHeight, 32, stride_pixels * 4,
                                                       SDL_PIXELFORMAT_RGB888));
}

// Blacks out the letterbox around the picture's rectangle; the picture covers the rest, so
// the window's whole framebuffer is written only once per frame.
void FillAround(SDL_Surface* dst, const SDL_Rect& r) {
  const Uint32 black = SDL_MapRGB(dst->format, 0, 0, 0);
  const SDL_Rect bands[4] = {{0, 0, dst->w, r.y},
                             {0, r.y + r.h, dst->w, dst->h - r.y - r.h},
                             {0, r.y, r.x, r.h},
                             {r.x + r.w, r.y, dst->w - r.x - r.w, r.h}};
  for (const SDL_Rect& band : bands)
    if (band.w > 0 && band.h > 0) SDL_FillRect(dst, &band, black);
}

// Copies the picture into the rectangle r of the window, each logical pixel a k x k block.
// Faults in the window's framebuffer in one call the first time it is met: touched page by
// page, a fresh framebuffer costs more than drawing the whole first frame.
void Prefault(SDL_Surface* dst, void*& done) {
#ifdef MADV_POPULATE_WRITE
  if (dst->pixels == done) return;
  done = dst->pixels;
  const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  const uintptr_t start = reinterpret_cast<uintptr_t>(dst->pixels) & ~(page - 1);
  const uintptr_t end = reinterpret_cast<uintptr_t>(dst->pixels) + static_cast<size_t>(dst->pitch) * dst->h;
  madvise(reinterpret_cast<void*>(start), end - start, MADV_POPULATE_WRITE);  // a hint: failure is harmless
#else
  (void)dst;
  (void)done;
#endif
}

void Magnify(const uint32_t* src, int src_stride, SDL_Surface* dst, const SDL_Rect& r, int k) {
  if (SDL_MUSTLOCK(dst) && SDL_LockSurface(dst) != 0) return;
  auto* base = static_cast<uint8_t*>(dst->pixels);
  for (int y = 0; y < kScreenHeight; ++y) {
    auto* first = reinterpret_cast<uint32_t*>(base + static_cast<size_t>(r.y + y * k) * dst->pitch) + r.x;
    const uint32_t* row = src + static_cast<size_t>(y) * src_stride;
    for (int x = 0; x < kScreenWidth; ++x)
      for (int i = 0; i < k; ++i) first[x * k + i] = row[x];
    for (int j = 1; j < k; ++j)
      std::memcpy(base + static_cast<size_t>(r.y + y * k + j) * dst->pitch + r.x * 4, first,
                  static_cast<size_t>(r.w) * 4);
  }
  if (SDL_MUSTLOCK(dst)) SDL_UnlockSurface(dst);
}

class WindowScreen : public Screen {
 public:
  explicit WindowScreen(const std::string& title) : window_(OpenWindow(title)) {
    WatchWindowEnd(window_.get());
    SDL_StartTextInput();
    SDL_ShowWindow(window_.get());
  }

 protected:
  Input NextInput(bool wait_briefly) override {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e);
    if (wait_briefly && queue_.empty() && !closed_ && SDL_WaitEventTimeout(&e, 50)) {
      Handle(e);
      while (SDL_PollEvent(&e)) Handle(e);
    }
    if (closed_) return Input{Poll::Closed, "", 0};
    if (exposed_) {
      exposed_ = false;
      Present();
    }
    if (queue_.empty()) return Input{};
    Input in = queue_.front();
    queue_.pop_front();
    return in;
  }

  void Present() override {
    SDL_Surface* dst = SDL_GetWindowSurface(window_.get());
    if (dst == nullptr || dst->w <= 0 || dst->h <= 0) return;
    Prefault(dst, prefaulted_);
    int stride = 0;
    const uint32_t* pixels = ComposedPixels(stride);
    const SdlSurface src = BorrowPixels(pixels, stride);
    if (!src) return;
    const PictureFit fit = FitPicture(dst->w, dst->h);
    SDL_Rect r{fit.x, fit.y, fit.w, fit.h};
    FillAround(dst, r);
    const bool same_format = dst->format->format == SDL_PIXELFORMAT_RGB888;
    if (fit.scale >= 1) {
      if (same_format) Magnify(pixels, stride, dst, r, fit.scale);
      else SDL_BlitScaled(src.get(), nullptr, dst, &r);
    } else if (!same_format || SDL_SoftStretchLinear(src.get(), nullptr, dst, &r) != 0) {
      SDL_BlitScaled(src.get(), nullptr, dst, &r);  // scaled down smoothly where SDL can
    }
    SDL_UpdateWindowSurface(window_.get());
  }

  std::string ClockText() override {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[16];
    std::strftime(buf, sizeof buf, "%H:%M:%S", &local);
    return buf;
  }

 private:
  void Handle(const SDL_Event& e) {
    const bool after_ctrl_l = drop_ctrl_l_text_;
    drop_ctrl_l_text_ = false;
    CheckWindowEnd(e);
    switch (e.type) {
      case SDL_QUIT:
        closed_ = true;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
        else if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
          exposed_ = true;
        break;
      case SDL_TEXTINPUT: {
        std::string text = FoldTextInput(e.text.text);
        // Some input methods also commit the letter of a Ctrl+L that the key press gave already.
        if (after_ctrl_l && (text == "l" || text == "L")) break;
        for (char c : text) queue_.push_back(Input{Poll::Key, std::string(1, c), 0});
        break;
      }
      case SDL_KEYDOWN: {
        int code = KeyPressCode(e.key.keysym.sym, (e.key.keysym.mod & KMOD_CTRL) != 0);
        if (code >= kFunctionKeyBase) {
          queue_.push_back(Input{Poll::Key, "", code - kFunctionKeyBase});
        } else if (code >= 0) {
          queue_.push_back(Input{Poll::Key, std::string(1, static_cast<char>(code)), 0});
          drop_ctrl_l_text_ = code == 12;
        }
        break;
      }
      default:
        break;
    }
  }

  SdlVideo video_;
  SdlWindow window_;
  std::deque<Input> queue_;
  bool closed_ = false;
  bool exposed_ = false;
  void* prefaulted_ = nullptr;  // the framebuffer last faulted in
  bool drop_ctrl_l_text_ = false;
};

}  // namespace

std::unique_ptr<Screen> OpenWindowScreen(const std::string& window_title) {
  LoadFonts();
  return std::make_unique<WindowScreen>(window_title);
}

}  // namespace scr
