"""Runs the real program in a real window under Xvfb, and plays it by mouse and keyboard events."""

import os
import re
import shutil
import struct
import subprocess
import tempfile
import threading
import time
import unittest
from pathlib import Path

import numpy

PROGRAM = Path(os.environ["SPARKLE_PROGRAM"])
SCENE_WINDOW = Path(os.environ["SPARKLE_SCENE_WINDOW"])
PATIENCE = 40

# Window sizes from the smallest to the largest that a family might choose, with shapes that put the
# bars on either side, and zooms that are whole and that are not.
RESIZES = [(568, 320), (1704, 960), (400, 225), (2560, 1440), (800, 600), (1300, 700),
           (2272, 1280), (640, 480), (1920, 1080), (1000, 900), (2365, 1332)]
# A title, a menu, a room and a close-up.
SCENES = [["MainScreen"], ["LevelScreen"], ["BedRoom"], ["ToyPuzzle", "16"]]

# The game's screen, and points of it from its top left.
SCREEN = (1136, 640)
PLAY = (610, 440)
YES = (1018, 190)
PUZZLE_BOARD = (640, 510)  # Once the level select is dragged 1800 to the left.
FRUIT = (220, 190)

ICON_SIZES = (16, 24, 32, 48, 64, 128, 256, 512)

# A window manager of old that knows nothing of full screen, with the fonts that any X server has,
# placing windows without asking.
PLAIN_MANAGER_SETTINGS = """
TitleFont "fixed"
ResizeFont "fixed"
MenuFont "fixed"
IconFont "fixed"
IconManagerFont "fixed"
RandomPlacement
"""

# What the debug log shows of the game.
STEP = "Banner scale"
MENU_OR_POPUP_CLOSED = "java: rectangleBannerHide"
TITLE_OPENED = "Test...10"
CHOICE_OPENED = "java: interstitialAd"
POPUP_OPENED = "java: showRectangleBanner(4)"


def wait_until(condition, what):
    deadline = time.monotonic() + PATIENCE
    while not (result := condition()):
        if time.monotonic() > deadline:
            raise AssertionError(f"waited in vain for {what}")
        time.sleep(0.02)
    return result


def stop(process):
    process.terminate()
    process.wait(PATIENCE)


class Game:
    """The running program. Waits are counted in its own steps, so a busy machine does no harm."""

    def __init__(self, program, home, environment, *options):
        self.environment = environment
        self.log = home / "log"
        with self.log.open("w") as log:
            command = [program, "--log", *options]
            self.process = subprocess.Popen(command, cwd=home, env=environment, stderr=log)
        self.fit(*SCREEN)

    def find_window(self):
        self.wait_steps(5)
        self.window = self.xdotool("search", "--name", "^Sparkle House$").strip()
        self.xdotool("windowfocus", self.window)

    def xdotool(self, *words):
        command = ["xdotool", *map(str, words)]
        return subprocess.check_output(command, env=self.environment, text=True, timeout=PATIENCE)

    def count(self, text):
        return self.log.read_text().count(text)

    def complaints(self):
        return [line for line in self.log.read_text().splitlines() if "sparkle-house:" in line]

    def wait_steps(self, steps):
        goal = self.count(STEP) + steps
        wait_until(lambda: self.count(STEP) >= goal, f"{steps} steps")

    def expect(self, text, act, *arguments):
        """Acts, and waits until the log shows that it worked."""
        before = self.count(text)
        act(*arguments)
        wait_until(lambda: self.count(text) > before, text)
        self.wait_steps(20)

    def fit(self, width, height):
        """Takes the window to be this size, with the screen in it between bars."""
        self.zoom = min(width / SCREEN[0], height / SCREEN[1])
        self.bars = ((width - SCREEN[0] * self.zoom) / 2, (height - SCREEN[1] * self.zoom) / 2)

    def resize(self, width, height):
        self.xdotool("windowmove", self.window, 0, 0, "windowsize", self.window, width, height)
        self.fit(width, height)
        self.wait_steps(20)

    def geometry(self):
        """Where the window is and its size, as X has them."""
        shown = self.xdotool("getwindowgeometry", "--shell", self.window)
        fields = dict(line.split("=") for line in shown.split())
        return tuple(int(fields[name]) for name in ("X", "Y", "WIDTH", "HEIGHT"))

    def point_at(self, point):
        x, y = (bar + a * self.zoom for a, bar in zip(point, self.bars))
        self.xdotool("mousemove", "--window", self.window, round(x), round(y))

    def click(self, point):
        self.point_at(point)
        self.xdotool("click", 1)

    def drag(self, start, end):
        """Comes to rest before it lets go, so nothing is flung."""
        self.point_at(start)
        self.xdotool("mousedown", 1)
        for share in (0.02, 0.5, 1):
            self.point_at([a + (b - a) * share for a, b in zip(start, end)])
            self.wait_steps(2)
        self.wait_steps(20)
        self.xdotool("mouseup", 1)

    def back(self):
        self.xdotool("key", "Escape")

    def xprop(self, *words):
        command = ["xprop", *map(str, words)]
        return subprocess.check_output(command, env=self.environment, text=True, timeout=PATIENCE)

    def cpu_seconds(self):
        fields = Path(f"/proc/{self.process.pid}/stat").read_text().split()
        return (int(fields[13]) + int(fields[14])) / os.sysconf("SC_CLK_TCK")


class SceneWindow:
    """A scene held in a window, and the frames that it has shown."""

    def __init__(self, arguments, environment):
        self.environment = environment
        command = [SCENE_WINDOW, *arguments]
        pipes = {"stdin": subprocess.PIPE, "stdout": subprocess.PIPE}
        self.process = subprocess.Popen(command, env=environment, text=True, **pipes)
        self.lines = []
        self.reader = threading.Thread(target=self.read, daemon=True)
        self.reader.start()
        wait_until(lambda: self.frames_at(None), "the first frame")
        mine = ["--all", "--pid", self.process.pid, "--name", "^Sparkle House$"]
        self.window = xdotool(environment, "search", *mine).split()[0]

    def read(self):
        for line in self.process.stdout:
            self.lines.append((time.monotonic(), line.split()))

    def play(self):
        """Has the scene's player play on. Returns how many pixels of each frame were wrong, and
        whether it was drawn in parts."""
        self.lines.clear()
        self.process.stdin.write("play\n")
        self.process.stdin.flush()
        if self.process.wait(PATIENCE * 3) != 0:
            raise AssertionError("the scene was not played")
        self.reader.join()
        compared = [words for _, words in self.lines if words[0] == "differs"]
        return [(int(words[1]), words[3] == "parts") for words in compared]

    def close(self):
        stop(self.process)
        self.reader.join()
        self.process.stdin.close()
        self.process.stdout.close()

    def frames_at(self, size):
        """The times of the frames shown at this size of the window, or at any."""
        shown = f"{size[0]}x{size[1]}" if size else None
        lines = self.lines[:]
        return [at for at, words in lines if words[0] == "shown" and shown in (None, words[1])]

    def resize(self, width, height):
        """Returns once the window has shown frames at its new size for half a second."""
        self.lines.clear()
        xdotool(self.environment, "windowsize", self.window, width, height)
        shown = wait_until(lambda: self.frames_at((width, height)), f"a frame at {width}x{height}")
        first = shown[0]
        # Enough frames for the window to settle and draw only what changes for a while.
        wait_until(lambda: len(self.frames_at((width, height))) >= 20, "frames")
        time.sleep(max(0, first + 0.5 - time.monotonic()))

    def pixels(self):
        return grab(self.environment, self.window)


def xdotool(environment, *words):
    command = ["xdotool", *map(str, words)]
    return subprocess.check_output(command, env=environment, text=True, timeout=PATIENCE)


def grab(environment, window):
    """What a window, or with "root" the whole display, shows, in rows of RGB."""
    command = ["import", "-window", window, "-depth", "8", "ppm:-"]
    ppm = subprocess.check_output(command, env=environment)
    # One byte of white space ends the header: the pixels may begin with more.
    header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", ppm)
    width, height = map(int, header.groups())
    return numpy.frombuffer(ppm[header.end() :], numpy.uint8).reshape(height, width, 3)


def black_share(pixels):
    """How much of the screen, between the bars beside it, is black."""
    height, width, _ = pixels.shape
    zoom = min(width / SCREEN[0], height / SCREEN[1])
    screen_width, screen_height = int(SCREEN[0] * zoom), int(SCREEN[1] * zoom)
    left, top = (width - screen_width) // 2, (height - screen_height) // 2
    # A pixel at the edge may be part bar.
    screen = pixels[top + 1 : top + screen_height - 1, left + 1 : left + screen_width - 1]
    return (screen.max(axis=2) == 0).mean()


class ProgramTest(unittest.TestCase):
    def setUp(self):
        self.home = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.settings = self.home / "data/sparkle-house/settings.txt"
        self.environment = {
            "PATH": os.environ["PATH"],
            "HOME": str(self.home),
            "XDG_DATA_HOME": str(self.home / "data"),
            "XDG_RUNTIME_DIR": str(self.home),
            "SDL_AUDIODRIVER": "dummy",
        }

    def start_display(self, size="1280x800", window_manager=False):
        command = ["Xvfb", "-displayfd", "1", "-screen", "0", f"{size}x24", "-noreset"]
        display = self.enterContext(subprocess.Popen(command, stdout=subprocess.PIPE, text=True))
        self.addCleanup(stop, display)
        self.environment["DISPLAY"] = ":" + display.stdout.readline().strip()
        if window_manager:
            quiet = {"stdout": subprocess.DEVNULL, "stderr": subprocess.DEVNULL}
            manager = subprocess.Popen(["openbox"], env=self.environment, **quiet)
            self.addCleanup(stop, manager)
            is_up = ["wmctrl", "-m"]
            wait_until(
                lambda: subprocess.run(is_up, env=self.environment, **quiet).returncode == 0,
                "the window manager",
            )

    def start_plain_manager(self):
        settings = self.home / "twmrc"
        settings.write_text(PLAIN_MANAGER_SETTINGS)
        quiet = {"stdout": subprocess.DEVNULL, "stderr": subprocess.DEVNULL}
        manager = subprocess.Popen(["twm", "-f", settings], env=self.environment, **quiet)
        self.addCleanup(stop, manager)
        events = ["xwininfo", "-root", "-events"]
        redirects = lambda: "SubstructureRedirect" in subprocess.check_output(
            events, env=self.environment, text=True, timeout=PATIENCE)
        wait_until(redirects, "the window manager")

    def hold(self, *arguments):
        scene = SceneWindow(arguments, self.environment)
        self.addCleanup(scene.close)
        return scene

    def start(self, program=PROGRAM):
        self.start_display()
        game = Game(program, self.home, self.environment)
        self.addCleanup(stop, game.process)
        game.find_window()
        return game

    def assert_refuses(self, program, advice):
        run = subprocess.run(
            [program], env=self.environment, capture_output=True, text=True, timeout=PATIENCE
        )
        self.assertEqual(run.returncode, 1)
        self.assertIn(advice, run.stderr)

    def test_a_visit_to_a_board_is_recorded(self):
        game = self.start()
        game.expect(MENU_OR_POPUP_CLOSED, game.click, PLAY)
        game.wait_steps(240)
        for _ in range(2):
            game.drag((1000, 600), (100, 600))
        game.expect(CHOICE_OPENED, game.click, PUZZLE_BOARD)
        game.expect(CHOICE_OPENED, game.click, FRUIT)
        game.wait_steps(60)
        self.assertIn("Unlock_4=104", self.settings.read_text())
        game.wait_steps(120)
        game.expect(POPUP_OPENED, game.back)
        game.expect(MENU_OR_POPUP_CLOSED, game.click, YES)
        game.wait_steps(120)  # Both scenes of a fade log their steps.
        game.expect(MENU_OR_POPUP_CLOSED, game.back)
        game.expect(TITLE_OPENED, game.back)
        game.expect(POPUP_OPENED, game.back)
        game.click(YES)
        self.assertEqual(game.process.wait(PATIENCE), 0)
        self.assertEqual(self.settings.read_text(), "SoundOn=true\nUnlock_4=104\n")
        self.assertEqual(game.complaints(), [])

    def test_an_installed_copy_plays_in_a_resized_window(self):
        install = ["cmake", "--install", os.environ["SPARKLE_BUILD"], "--prefix", self.home / "usr"]
        subprocess.run(install, check=True, capture_output=True)
        moved = (self.home / "usr").rename(self.home / "moved")
        game = self.start(moved / "bin/sparkle-house")
        game.resize(600, 780)
        game.expect(MENU_OR_POPUP_CLOSED, game.click, PLAY)
        self.assertEqual(game.complaints(), [])

    def test_no_part_of_a_resized_window_is_left_black(self):
        self.start_display("2640x1560", window_manager=True)
        for scene in SCENES:
            with self.subTest(scene=scene[0]):
                held = self.hold(*scene)
                shares = {}
                for size in RESIZES:
                    held.resize(*size)
                    shares[size] = round(black_share(held.pixels()), 4)
                held.close()
                black = {size: share for size, share in shares.items() if share > 0.001}
                self.assertEqual(black, {})

    def test_a_frame_drawn_in_parts_is_as_it_would_be_drawn_whole(self):
        self.start_display("2640x1560", window_manager=True)
        for size in [(1704, 960), (2365, 1332)]:  # Zooms of 1.5 and about 2.08.
            with self.subTest(size=size):
                # From where things move along the screen's edges.
                held = self.hold("--play", "90", "BedRoom", "331")
                held.resize(*size)
                frames = held.play()
                self.assertGreater(sum(in_parts for _, in_parts in frames), 60)
                self.assertEqual([frame for frame in frames if frame[0] > 0], [])

    def assert_fills_the_display_and_plays(self, game, display, framed):
        """From the title, with the whole picture at the display's size, to the level select. A
        manager's frame may move the window by its border, and cover the display in its place."""
        wait_until(lambda: game.geometry()[2:] == display, "a full screen")
        if not framed:
            self.assertEqual(game.geometry()[:2], (0, 0))
        game.fit(*display)
        game.wait_steps(20)
        shown = grab(self.environment, game.window if framed else "root")
        self.assertLess(black_share(shown), 0.001)
        game.expect(MENU_OR_POPUP_CLOSED, game.click, PLAY)

    def test_where_nobody_else_does_full_screen_the_game_fills_the_display_itself(self):
        # With no window manager, one display wider than the game's screen and one narrower, and
        # with a manager that takes the window's requests but knows nothing of full screen.
        for display, managed in [((1920, 1080), False), ((1024, 768), False), ((1920, 1080), True)]:
            with self.subTest(display=display, managed=managed):
                self.start_display("x".join(map(str, display)))
                if managed:
                    self.start_plain_manager()
                home = self.home / f"{display[0]}x{display[1]}{'-managed' if managed else ''}"
                home.mkdir()
                game = Game(PROGRAM, home, self.environment, "--fullscreen")
                self.addCleanup(stop, game.process)
                game.find_window()
                self.assert_fills_the_display_and_plays(game, display, framed=managed)

                # A manager's frame may move the window: then only its size is sure.
                seen = (lambda: game.geometry()[2:]) if managed else game.geometry
                centred = [(whole - part) // 2 for whole, part in zip(display, SCREEN)]
                for geometry in ((*centred, *SCREEN), (0, 0, *display)):
                    game.xdotool("key", "F11")
                    wanted = geometry[2:] if managed else geometry
                    wait_until(lambda: seen() == wanted, f"the window at {geometry}")
                game.expect(TITLE_OPENED, game.back)
                self.assert_fills_the_display_and_plays(game, display, framed=managed)
                self.assertEqual(game.complaints(), [])
                stop(game.process)

    def test_it_rests_while_its_window_is_away(self):
        game = self.start()
        game.xdotool("windowunmap", "--sync", game.window)

        def rests():
            steps, cpu = game.count(STEP), game.cpu_seconds()
            time.sleep(1)
            return game.count(STEP) == steps and game.cpu_seconds() - cpu < 0.05

        wait_until(rests, "the game to rest")
        game.xdotool("windowmap", game.window)
        game.wait_steps(10)

    def test_an_installed_copy_is_in_a_desktops_menu_with_its_icon(self):
        usr = self.home / "usr"
        install = ["cmake", "--install", os.environ["SPARKLE_BUILD"], "--prefix", usr]
        subprocess.run(install, check=True, capture_output=True)
        entry = usr / "share/applications/sparkle-house.desktop"
        check = subprocess.run(["desktop-file-validate", entry], capture_output=True, text=True)
        self.assertEqual((check.returncode, check.stdout + check.stderr), (0, ""))
        fields = dict(line.split("=", 1) for line in entry.read_text().splitlines() if "=" in line)
        self.assertTrue(shutil.which(fields["Exec"], path=usr / "bin"))
        for size in ICON_SIZES:
            icon = usr / f"share/icons/hicolor/{size}x{size}/apps/{fields['Icon']}.png"
            self.assertEqual(struct.unpack(">II", icon.read_bytes()[16:24]), (size, size))

        game = self.start(usr / "bin/sparkle-house")
        shown = game.xprop("-id", game.window, "WM_CLASS", "_NET_WM_ICON")
        self.assertIn(f'"{fields["StartupWMClass"]}"', shown.splitlines()[0])
        self.assertIn("Icon (128 x 128)", shown)
        self.assertEqual(game.complaints(), [])

    def test_f11_switches_to_full_screen_and_back_and_a_wheel_scrolls_the_boards(self):
        game = self.start()
        manager = subprocess.Popen(["openbox"], env=self.environment, stderr=subprocess.DEVNULL)
        self.addCleanup(stop, manager)
        wait_until(lambda: "= " in game.xprop("-id", game.window, "_NET_FRAME_EXTENTS"), "a frame")
        game.xdotool("windowactivate", "--sync", game.window)
        # The manager may not yet say which window is active, and then the wait above returns early:
        # a key pressed before the window has the focus goes elsewhere.
        wait_until(lambda: game.xdotool("getwindowfocus").strip() == game.window, "the focus")
        for size in ("1280x800", "1136x640"):
            game.xdotool("key", "F11")
            wait_until(lambda: f"Geometry: {size}" in game.xdotool("getwindowgeometry", game.window), size)
            game.wait_steps(20)

        game.expect(MENU_OR_POPUP_CLOSED, game.click, PLAY)
        game.wait_steps(240)
        game.point_at((568, 100))
        for _ in range(19):  # As far as the drags above, at a twelfth of the window each.
            game.xdotool("click", 5)
        game.wait_steps(20)
        game.expect(CHOICE_OPENED, game.click, PUZZLE_BOARD)
        game.expect(CHOICE_OPENED, game.click, FRUIT)
        game.wait_steps(60)
        self.assertIn("Unlock_4=104", self.settings.read_text())
        self.assertEqual(game.complaints(), [])

    def test_no_display_gets_advice(self):
        self.assert_refuses(PROGRAM, "set DISPLAY")

    def test_no_assets_get_advice(self):
        (self.home / "bin").mkdir()
        self.assert_refuses(shutil.copy(PROGRAM, self.home / "bin"), "run ./play")


if __name__ == "__main__":
    unittest.main()
