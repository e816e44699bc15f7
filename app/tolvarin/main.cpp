// The game in a window. Until the widget layer lands, the host paints the scene background and a
// status panel (loading progress, then the clock, money and stamina of the running game).

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Resources.h"
#include "game/characters/NpcData.h"
#include "game/core/GameMgr.h"
#include "game/core/MainScene.h"

namespace {

struct Options {
  std::string content;
  std::string data;
  int width = 1600;
  int height = 900;
  bool fullscreen = false;
};

bool ParseOptions(int argc, char** argv, Options& out) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto next = [&](std::string& value) {
      if (i + 1 >= argc) return false;
      value = argv[++i];
      return true;
    };
    std::string value;
    if (arg == "--content") {
      if (!next(out.content)) return false;
    } else if (arg == "--data") {
      if (!next(out.data)) return false;
    } else if (arg == "--windowed") {
      if (!next(value) || std::sscanf(value.c_str(), "%dx%d", &out.width, &out.height) != 2 ||
          out.width < 320 || out.height < 200) {
        return false;
      }
      out.fullscreen = false;
    } else if (arg == "--fullscreen") {
      out.fullscreen = true;
    } else {
      return false;
    }
  }
  return true;
}

const char* const kFontPaths[] = {
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/noto-cjk/NotoSansCJK-Regular.ttc",
};

TTF_Font* OpenFont(int size) {
  if (const char* custom = std::getenv("TOLVARIN_FONT")) {
    if (TTF_Font* f = TTF_OpenFont(custom, size)) return f;
  }
  for (const char* path : kFontPaths) {
    if (TTF_Font* f = TTF_OpenFont(path, size)) return f;
  }
  return nullptr;
}

void DrawText(SDL_Renderer* r, TTF_Font* font, const std::string& text, int cx, int y,
              SDL_Color color) {
  if (!font || text.empty()) return;
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), color);
  if (!surface) return;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(r, surface);
  SDL_Rect dst{cx - surface->w / 2, y, surface->w, surface->h};
  SDL_FreeSurface(surface);
  if (!texture) return;
  SDL_RenderCopy(r, texture, nullptr, &dst);
  SDL_DestroyTexture(texture);
}

std::string StatusText() {
  using tolvarin::GameMgr;
  GameMgr* mgr = GameMgr::Instance;
  if (!mgr) return "正在进入校园……";
  if (!mgr->StartError().IsOk()) return "内容读取失败，详情见开发日志。";
  if (!mgr->IsGameStarted()) return "正在载入……";
  const auto& data = GameMgr::RtData();
  std::string text = data.Time.ToString();
  if (!data.Companion.empty()) {
    const auto& player = GameMgr::Player();
    text += "    金钱 " + engine::NumberText::FloatText(player.GetMoney());
    text += "    体力 " + engine::NumberText::FloatText(player.GetTp()) + "/" +
            engine::NumberText::FloatText(player.MaxTp);
  }
  return text;
}

void Render(SDL_Renderer* r, TTF_Font* title, TTF_Font* body) {
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(r, &w, &h);
  // Paper background with a soft vertical gradient.
  for (int y = 0; y < h; y += 4) {
    float t = float(y) / float(h > 0 ? h : 1);
    Uint8 c0 = Uint8(0xF4 - 0x0C * t);
    Uint8 c1 = Uint8(0xEC - 0x10 * t);
    Uint8 c2 = Uint8(0xDD - 0x19 * t);
    SDL_SetRenderDrawColor(r, c0, c1, c2, 255);
    SDL_Rect band{0, y, w, 4};
    SDL_RenderFillRect(r, &band);
  }
  SDL_Color ink{0x2A, 0x26, 0x23, 255};
  SDL_Color gold{0xB8, 0x89, 0x3A, 255};
  DrawText(r, title, "Tolvarin", w / 2, h / 4, gold);
  DrawText(r, body, StatusText(), w / 2, h / 4 + h / 5, ink);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: tolvarin [--content DIR] [--data DIR] [--windowed WxH] [--fullscreen]\n");
    return 2;
  }
  engine::Resources::SetContentFolder(
      engine::Resources::DefaultContentFolder(options.content, TOLVARIN_DEFAULT_CONTENT));
  if (!options.data.empty()) engine::DataFolder::Set(options.data);

  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "无法打开窗口：%s\n", SDL_GetError());
    return 1;
  }
  TTF_Init();
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* window = SDL_CreateWindow("Tolvarin", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.width, options.height, flags);
  if (!window) {
    std::fprintf(stderr, "无法打开窗口：%s\n", SDL_GetError());
    SDL_Quit();
    return 1;
  }
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  TTF_Font* title = OpenFont(96);
  TTF_Font* body = OpenFont(40);
  if (!body) engine::Log::Debug("no CJK font found; set TOLVARIN_FONT to a font file");

  engine::App app;
  tolvarin::RegisterGameScenes(app);
  if (engine::Status s = app.LoadSceneNow(tolvarin::kMainScene); !s) {
    engine::Log::Debug(s.Error());
  }

  Uint64 last = SDL_GetPerformanceCounter();
  const double frequency = double(SDL_GetPerformanceFrequency());
  bool running = true;
  while (running && !app.QuitRequested()) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) running = false;
      if (e.type == SDL_KEYDOWN) {
        bool toggle = e.key.keysym.sym == SDLK_F11 ||
                      (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT));
        if (toggle) {
          bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
          SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        }
      }
    }
    Uint64 now = SDL_GetPerformanceCounter();
    float dt = float(double(now - last) / frequency);
    last = now;
    if (dt > 0.1f) dt = 0.1f;  // a stalled frame must not fast-forward the game
    app.Step(dt);
    if (renderer) {
      Render(renderer, title, body);
      SDL_RenderPresent(renderer);
    }
    if (!renderer) SDL_Delay(16);
  }

  if (title) TTF_CloseFont(title);
  if (body) TTF_CloseFont(body);
  if (renderer) SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  TTF_Quit();
  SDL_Quit();
  return 0;
}
