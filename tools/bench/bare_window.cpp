// The least that any game needs, for the benchmark to compare with: a window of a given size
// showing one picture.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 4 || SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  const int width = std::atoi(argv[2]), height = std::atoi(argv[3]);
  SDL_Window* window = SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_OPENGL);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (SDL_RenderCopy(renderer, IMG_LoadTexture(renderer, argv[1]), nullptr, nullptr) != 0) return 1;
  SDL_RenderPresent(renderer);
  std::fputs("shown\n", stderr);
  for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) continue;
}
