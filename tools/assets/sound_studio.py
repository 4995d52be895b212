"""Turns one recipe of sounds.toml into a sound file: renders its layers, mixes and masters them.

A clip is an array of floats, left and right in turn.
"""

import operator
import random
import re
import subprocess
import tempfile
from array import array
from pathlib import Path

SOURCES = Path(__file__).resolve().parents[2] / "assets/sounds"
SOUND_FONT = Path("/usr/share/sounds/sf2/TimGM6mb.sf2")

RATE = 44100
RAW = ["-t", "f32", "-r", RATE, "-c", 2]
SOX = ["sox", "-R", "-V2"]  # -R: the same noise on every run
LAYER_PEAK = -18  # dB; leaves room to add layers up
TRIM = "silence 1 1s -60d"
WORDS_THRESHOLD = 10 ** (-56 / 20)  # of a voice levelled at -12 dB: its quiet between the words
QUIET_BEFORE_WORDS = 0.05  # seconds; as little as lets the words start promptly
QUIET_AFTER_WORDS = 0.3
# Roughly as the ear weighs sound: without rumble, and with the treble raised.
LOUDNESS = "highpass 100 treble 4 1500 pad 1 1 stats -w 0.1"
SCATTER_SPEEDS = (0.7, 0.79, 0.88, 1, 1.12, 1.27, 1.43)
# Quality, and seconds of silence to append: some decoders drop an MP3's last frame. More than a
# frame of it would not leave room to say how much the encoder padded.
FORMATS = {".mp3": (320, 0.03), ".ogg": (5, 0)}

RECIPE_KEYS = {"level", "length", "loop", "layers"}
LAYER_KEYS = set(
    "say pitch pace notes instrument tempo tune synth effects gain at scatter within".split()
)


class SoundError(Exception):
    pass


def run(command, feed=b""):
    try:
        result = subprocess.run(list(map(str, command)), input=feed, capture_output=True)
    except FileNotFoundError:
        raise SoundError(f"{command[0]} is not installed: run tools/setup") from None
    # abc2midi and festival report their errors and still exit with 0.
    said = (result.stderr + (result.stdout if command[0] == "abc2midi" else b"")).decode()
    if result.returncode or re.search(r"error|in line-char|clipped", said, re.IGNORECASE):
        raise SoundError(f"{command[0]}: {said.strip()}")
    return result


def load(source, effects, feed=b""):
    return array("f", run([*SOX, *source, *RAW, "-", *effects.split()], feed).stdout)


def process(clip, effects):
    return load([*RAW, "-"], effects, clip.tobytes())


def offset(seconds):
    return 2 * round(seconds * RATE)


def add(mix, clip, start):
    end = start + len(clip)
    mix.frombytes(bytes(mix.itemsize * max(0, end - len(mix))))
    mix[start:end] = array("f", map(operator.add, mix[start:end], clip))


def speak(layer, scratch):
    # A shift that keeps the formants raises the voice as a cheerful speaker raises it: the words
    # stay as clear as at its own pitch.
    pace = f"""(set! hts_engine_params (cons '("-r" {layer["pace"]}) hts_engine_params))"""
    voice = ["-eval", "(voice_cmu_us_slt_arctic_hts)", "-eval", pace]
    run(["text2wave", *voice, "-o", scratch / "voice.wav"], layer["say"].encode())
    raise_voice = ["rubberband", "--quiet", "--fine", "--formant", "--pitch", layer["pitch"]]
    run([*raise_voice, scratch / "voice.wav", scratch / "raised.wav"])
    # Filtering or compressing the voice, or cutting it close to its words, made them harder to tell
    # apart: it is only levelled, and keeps a little of its own quiet on either side.
    return around_words(load([scratch / "raised.wav"], f"gain -n -12 rate {RATE}"))


def around_words(clip):
    """The clip with only a breath of its quiet before the words and a pause after them."""
    loud = [index for index, sample in enumerate(clip) if abs(sample) > WORDS_THRESHOLD]
    start = max(0, loud[0] - loud[0] % 2 - offset(QUIET_BEFORE_WORDS))
    end = min(len(clip), loud[-1] - loud[-1] % 2 + 2 + offset(QUIET_AFTER_WORDS))
    return clip[start:end]


def perform(abc, scratch):
    if not SOUND_FONT.exists():
        raise SoundError(f"{SOUND_FONT} is missing: run tools/setup")
    (scratch / "tune.abc").write_text(abc)
    run(["abc2midi", scratch / "tune.abc", "-o", scratch / "tune.mid"])
    dry = ["-R", 0, "-C", 0]
    to_file = ["-r", RATE, "-O", "float", "-T", "raw", "-F", scratch / "tune.raw"]
    run(["fluidsynth", "-niq", *dry, *to_file, SOUND_FONT, scratch / "tune.mid"])
    return load([*RAW, scratch / "tune.raw"], f"gain -n -12 {TRIM}")


def phrase(layer):
    """A layer's notes as a whole tune, in sixteenths."""
    return (
        f"X:1\nM:none\nL:1/16\nQ:1/4={layer['tempo']}\nK:C\n"
        f"%%MIDI program {layer['instrument']}\n{layer['notes']}\n"
    )


def synthesize(chain):
    # Halving the level first leaves the chain's filters room to ring.
    length, *rest = chain.split()
    wave_words = 1 if rest[0].endswith("noise") else 2
    wave, effects = " ".join(rest[:wave_words]), " ".join(rest[wave_words:])
    return load(["-r", RATE, "-c", 1, "-n"], f"synth {length} {wave} gain -6 {effects}")


def scatter(clip, count, seconds):
    """Strews copies of a clip, of different pitch and strength, evenly but not regularly."""
    dice = random.Random(count)
    variants = [process(clip, f"speed {speed} rate {RATE}") for speed in SCATTER_SPEEDS]
    mix = array("f")
    for index in range(count):
        strength = dice.uniform(0.25, 1)
        copy = [sample * strength for sample in dice.choice(variants)]
        add(mix, copy, offset((index + dice.random()) * seconds / count))
    return mix


def render_layer(layer, scratch):
    if "say" in layer:
        clip = speak(layer, scratch)
    elif "tune" in layer:
        clip = perform((SOURCES / layer["tune"]).read_text(), scratch)
    elif "notes" in layer:
        clip = perform(phrase(layer), scratch)
    else:
        clip = synthesize(layer["synth"])
    if "scatter" in layer:
        clip = scatter(process(clip, f"gain -n {LAYER_PEAK}"), layer["scatter"], layer["within"])
    return process(clip, f"{layer.get('effects', '')} gain -n {LAYER_PEAK + layer.get('gain', 0)}")


def close_loop(clip, seconds):
    """Lays whatever sounds past the loop's end over its beginning."""
    length = offset(seconds)
    loop = clip[:length]
    loop.frombytes(bytes(loop.itemsize * (length - len(loop))))
    add(loop, clip[length : 2 * length], 0)
    return loop


def close_ends(clip, seconds):
    """Cuts a clip to its length, if it has one, and fades both ends so that neither clicks."""
    fade_out = seconds / 4 if seconds else 0.04
    seconds = seconds or len(clip) / offset(1)
    return process(clip, f"pad 0 {seconds} fade h 0.001 {seconds} {fade_out}")


def loudness(clip):
    """The level of the loudest moment, in dB."""
    report = run([*SOX, *RAW, "-", "-n", *LOUDNESS.split()], clip.tobytes()).stderr.decode()
    return float(re.search(r"RMS Pk dB +(\S+)", report)[1])


def check_keys(table, known):
    if unknown := table.keys() - known:
        raise SoundError(f"unknown key '{min(unknown)}'")


def encode(clip, gain, target):
    quality, padding = FORMATS[target.suffix]
    output = ["-C", quality, "--comment", "", target]
    run([*SOX, *RAW, "-", *output, "gain", gain, "pad", 0, padding], clip.tobytes())
    content = target.read_bytes()
    return with_length(content, len(clip) // 2) if target.suffix == ".mp3" else content


# An MP3 holds whole frames of samples: the encoder starts them with a delay of its own and fills
# the last with padding. A first frame of no sound tells a decoder how much of each to drop, so that
# it gives the sound to the sample and a loop repeats without a gap or an overlap.
MP3_FRAME = 1152
MP3_ENCODER_DELAY = 576
TAG_AT = 36  # after the frame's header and the side information of two channels
MAX_PADDING = 0xFFF


def mp3_frames(content):
    """The offset of each frame of an MP3 of 320 kbit/s at 44.1 kHz, as the encoder writes it."""
    starts, at = [], 0
    while at + 4 <= len(content):
        header = content[at : at + 4]
        if header[0] != 0xFF or header[1] != 0xFB or header[2] & 0xFC != 0xE0:
            raise SoundError(f"no MP3 frame of 320 kbit/s at 44.1 kHz at byte {at}")
        starts.append(at)
        at += 144 * 320000 // RATE + (header[2] >> 1 & 1)
    if at != len(content):
        raise SoundError("the MP3's last frame is cut short")
    return starts


def crc16(data):
    crc = 0
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = crc >> 1 ^ 0xA001 if crc & 1 else crc >> 1
    return crc


def with_length(content, frames):
    """The MP3 with a first frame that gives its delay and padding, for a sound of `frames`."""
    starts = mp3_frames(content)
    padding = len(starts) * MP3_FRAME - MP3_ENCODER_DELAY - frames
    if not 0 <= padding <= MAX_PADDING:
        raise SoundError(f"the MP3's padding of {padding} samples does not fit its field")
    size = 144 * 320000 // RATE
    tag = bytearray(size)
    # The header of the encoder's first frame, without its padding bit.
    tag[:4] = bytes([0xFF, 0xFB, content[2] & 0xFD, content[3]])
    whole = size + len(content)
    fields = b"Info" + (0xF).to_bytes(4, "big") + len(starts).to_bytes(4, "big")
    fields += whole.to_bytes(4, "big") + bytes(i * 256 // 100 for i in range(100)) + bytes(4)
    # The encoder's name and version, a constant bit rate, and its lowpass of 20 kHz.
    fields += b"LAME3.100" + bytes([0x01, 200]) + bytes(8) + bytes([0, 255])
    fields += bytes([MP3_ENCODER_DELAY >> 4, (MP3_ENCODER_DELAY & 0xF) << 4 | padding >> 8])
    fields += bytes([padding & 0xFF, 0, 0, 0, 0]) + whole.to_bytes(4, "big") + bytes(2)
    tag[TAG_AT : TAG_AT + len(fields)] = fields
    end = TAG_AT + len(fields)
    tag[end : end + 2] = crc16(tag[:end]).to_bytes(2, "big")
    return bytes(tag) + content


def record(recipe, suffix):
    """Returns the sound as the content of a file with that suffix."""
    check_keys(recipe, RECIPE_KEYS)
    mix = array("f")
    with tempfile.TemporaryDirectory() as scratch:
        for layer in recipe["layers"]:
            check_keys(layer, LAYER_KEYS)
            add(mix, render_layer(layer, Path(scratch)), offset(layer.get("at", 0)))
        if "loop" in recipe:
            mix = close_loop(mix, recipe["loop"])
        else:
            mix = close_ends(mix, recipe.get("length"))
        return encode(mix, recipe["level"] - loudness(mix), Path(scratch, "sound" + suffix))
