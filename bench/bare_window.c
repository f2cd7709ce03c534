/* The yardstick for bench/startup_idle: a bare SDL2 window of the drills' size, set up the
 * same way (software framebuffer, maximised to the display, resizable). It fills its surface in
 * the title box's colour at the start and again after every event (a resize gives it a new
 * surface), until it is closed. */
#include <SDL.h>

int main(void) {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  /* Sized to the display's usable area and flagged maximised, as the drills' window is, so
   * that both fill the same number of pixels even without a window manager. */
  SDL_Rect usable = {0, 0, 1440, 900};
  SDL_GetDisplayUsableBounds(0, &usable);
  SDL_Window* w = SDL_CreateWindow("bare", usable.x, usable.y, usable.w, usable.h,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_MAXIMIZED);
  if (!w) return 1;
  int running = 1;
  while (running) {
    SDL_Surface* s = SDL_GetWindowSurface(w);
    SDL_FillRect(s, NULL, SDL_MapRGB(s->format, 0xFF, 0x55, 0x55));
    SDL_UpdateWindowSurface(w);
    SDL_Event e;
    if (SDL_WaitEvent(&e) && e.type == SDL_QUIT) running = 0;
  }
  SDL_DestroyWindow(w);
  SDL_Quit();
  return 0;
}
