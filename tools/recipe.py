"""Sound recipes: small YAML files of notes that sox turns into mono 44.1 kHz 16-bit WAV clips.

A recipe is checked whole before anything is rendered, and every fault names its file and line.
The format is described in docs/building.md.
"""

import math
import re
import subprocess
import tempfile
from dataclasses import dataclass, field
from fractions import Fraction
from pathlib import Path

RATE = 44100
WAVES = ("sine", "triangle", "square", "sawtooth", "pluck", "noise", "pinknoise", "brownnoise")
NOISES = {"noise": "whitenoise", "pinknoise": "pinknoise", "brownnoise": "brownnoise"}
MIX_KEYS = ("tempo", "volume", "reverb", "loop", "voices")
VOICE_KEYS = ("wave", "volume", "fade", "reverb", "start", "notes")
LONGEST = 60.0  # seconds: recipes are for clips and short loops
SEMITONES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
NOTE_NAME = re.compile(r"([A-Ga-g])([#b]?)(-?\d)$")
HERTZ = re.compile(r"(\d+(?:\.\d+)?)\s*[Hh][Zz]$")


class RecipeError(Exception):
    """A fault in a recipe, with the line it was found on."""

    def __init__(self, line, message):
        super().__init__(message)
        self.line = line
        self.message = message


@dataclass
class Note:
    start: float  # seconds from the start of the clip
    length: float  # seconds until the next note of its voice
    frequency: float | None  # None for a rest
    volume: float


@dataclass
class Voice:
    wave: str
    volume: float
    fadeIn: float
    fadeOut: float
    reverb: float
    notes: list[Note] = field(default_factory=list)

    def End(self):
        return max((n.start + n.length for n in self.notes), default=0.0)


@dataclass
class Recipe:
    volume: float
    reverb: float
    loop: bool
    voices: list[Voice]

    def Length(self):
        return max(v.End() for v in self.voices)


def Frequency(text):
    """Hz of a pitch written as a note name (A4 = 440 Hz, C#5, Bb3) or as a frequency (440Hz)."""
    match = NOTE_NAME.match(text)
    if match:
        letter, accidental, octave = match.groups()
        semitone = SEMITONES[letter.upper()] + {"#": 1, "b": -1, "": 0}[accidental] + 12 * (int(octave) - 4)
        return 440.0 * 2.0 ** (semitone / 12.0)
    match = HERTZ.match(text)
    if match:
        return float(match.group(1))
    return None


class _Reader:
    """Turns the composed YAML nodes into a Recipe, checking each value where it stands."""

    def __init__(self, loader):
        self.loader = loader

    def Value(self, node):
        import yaml

        if not isinstance(node, yaml.ScalarNode):
            return node
        return self.loader.construct_object(node, deep=True)

    def Mapping(self, node, allowed, what):
        import yaml

        if not isinstance(node, yaml.MappingNode):
            raise RecipeError(Line(node), f"{what}: expected a mapping of {', '.join(allowed)}")
        entries = {}
        for keyNode, valueNode in node.value:
            key = self.Value(keyNode)
            if key not in allowed:
                raise RecipeError(Line(keyNode), f"{what}: unknown key '{key}'; expected one of {', '.join(allowed)}")
            if key in entries:
                raise RecipeError(Line(keyNode), f"{what}: '{key}' is given twice")
            entries[key] = valueNode
        return entries

    def Number(self, node, what, low, high, exclusive=False):
        value = self.Value(node)
        if isinstance(value, str):
            value = Length(value)
        if isinstance(value, bool) or not isinstance(value, (int, float)):
            raise RecipeError(Line(node), f"{what}: expected a number from {low} to {high}")
        if value < low or value > high or (exclusive and value == low):
            bound = f"more than {low}" if exclusive else f"from {low}"
            raise RecipeError(Line(node), f"{what}: expected a number {bound} to {high}, not {value}")
        return float(value)

    def Read(self, root):
        import yaml

        if not isinstance(root, yaml.MappingNode):
            raise RecipeError(Line(root), "expected a mapping with 'notes' or 'voices'")
        keys = {self.Value(k) for k, _ in root.value}
        single = "notes" in keys
        if single == ("voices" in keys):
            raise RecipeError(Line(root), "expected either 'notes' (one voice) or 'voices' (a list of them)")
        allowed = MIX_KEYS[:-1] + VOICE_KEYS if single else MIX_KEYS
        top = self.Mapping(root, tuple(dict.fromkeys(allowed)), "recipe")
        tempo = self.Number(top["tempo"], "tempo", 0, 1000, exclusive=True) if "tempo" in top else 60.0
        beat = 60.0 / tempo
        volume = self.Number(top["volume"], "volume", 0, 1) if "volume" in top else 1.0
        reverb = self.Number(top["reverb"], "reverb", 0, 100) if "reverb" in top else 0.0
        loop = False
        if "loop" in top:
            loop = self.Value(top["loop"])
            if not isinstance(loop, bool):
                raise RecipeError(Line(top["loop"]), "loop: expected true or false")
        if single:
            voiceEntries = {k: v for k, v in top.items() if k in VOICE_KEYS and k not in ("volume", "reverb")}
            voices = [self.Voice(voiceEntries, beat, "recipe", Line(root))]
        else:
            listNode = top["voices"]
            if not isinstance(listNode, yaml.SequenceNode) or not listNode.value:
                raise RecipeError(Line(listNode), "voices: expected a list of voices, each with 'notes'")
            voices = [
                self.Voice(self.Mapping(n, VOICE_KEYS, f"voices[{i}]"), beat, f"voices[{i}]", Line(n))
                for i, n in enumerate(listNode.value)
            ]
        recipe = Recipe(volume, reverb, loop, voices)
        if recipe.Length() > LONGEST:
            raise RecipeError(Line(root), f"the notes last {recipe.Length():.1f} s; a clip is at most {LONGEST:.0f} s")
        return recipe

    def Voice(self, entries, beat, what, line=None):
        import yaml

        if "notes" not in entries:
            raise RecipeError(line, f"{what}: expected 'notes'")
        wave = "sine"
        if "wave" in entries:
            wave = self.Value(entries["wave"])
            if wave not in WAVES:
                raise RecipeError(Line(entries["wave"]), f"{what}.wave: expected one of {', '.join(WAVES)}, not '{wave}'")
        volume = self.Number(entries["volume"], f"{what}.volume", 0, 1) if "volume" in entries else 1.0
        reverb = self.Number(entries["reverb"], f"{what}.reverb", 0, 100) if "reverb" in entries else 0.0
        start = self.Number(entries["start"], f"{what}.start", 0, 1000) * beat if "start" in entries else 0.0
        fadeIn, fadeOut = 0.005, 0.05
        if "fade" in entries:
            node = entries["fade"]
            if isinstance(node, yaml.SequenceNode):
                if len(node.value) != 2:
                    raise RecipeError(Line(node), f"{what}.fade: expected [in, out] in seconds")
                fadeIn = self.Number(node.value[0], f"{what}.fade in", 0, 10)
                fadeOut = self.Number(node.value[1], f"{what}.fade out", 0, 10)
            else:
                fadeIn = fadeOut = self.Number(node, f"{what}.fade", 0, 10)
        voice = Voice(wave, volume, fadeIn, fadeOut, reverb)
        node = entries["notes"]
        if isinstance(node, yaml.SequenceNode):
            items = [(self.Value(n), Line(n)) for n in node.value]
        else:
            text = self.Value(node)
            if not isinstance(text, str):
                raise RecipeError(Line(node), f"{what}.notes: expected a list like [C5 1, E5 1/2, rest 1]")
            items = [(part, Line(node)) for part in text.split(",")]
        if not items:
            raise RecipeError(Line(node), f"{what}.notes: expected at least one note")
        time = start
        for index, (item, itemLine) in enumerate(items):
            note = self.Note(item, itemLine, f"{what}.notes[{index}]", wave, beat, time)
            voice.notes.append(note)
            time += note.length
        return voice

    def Note(self, item, line, what, wave, beat, time):
        expected = "expected 'PITCH LENGTH [VOLUME]', like 'C#5 1/2' or '440Hz 1 0.5' or 'rest 1'"
        if not isinstance(item, str):
            raise RecipeError(line, f"{what}: {expected}")
        words = item.split()
        if len(words) not in (2, 3):
            raise RecipeError(line, f"{what}: {expected}, not '{item.strip()}'")
        frequency = None
        if words[0] != "rest":
            frequency = Frequency(words[0])
            if frequency is None:
                raise RecipeError(line, f"{what}: '{words[0]}' is no pitch; expected a note name like A4, C#5, Bb3, "
                                  "a frequency like 440Hz, or 'rest'")
            if not 20.0 <= frequency <= 20000.0:
                raise RecipeError(line, f"{what}: {words[0]} is {frequency:.0f} Hz, outside 20 Hz to 20 kHz")
        length = Length(words[1])
        if length is None or length <= 0:
            raise RecipeError(line, f"{what}: length '{words[1]}' should be a positive number of beats, like 1 or 1/4")
        volume = 1.0
        if len(words) == 3:
            try:
                volume = float(words[2])
            except ValueError:
                volume = -1.0
            if not 0.0 <= volume <= 1.0:
                raise RecipeError(line, f"{what}: volume '{words[2]}' should be a number from 0 to 1")
        return Note(time, length * beat, frequency, volume)


def Line(node):
    return node.start_mark.line + 1 if node is not None else None


def Length(text):
    """A number of beats written as 1, 0.25 or 1/3, or None."""
    try:
        value = float(Fraction(text.strip()))
    except (ValueError, ZeroDivisionError):
        return None
    return value if math.isfinite(value) else None


def Parse(text):
    """The Recipe that the YAML text describes, or a RecipeError."""
    import yaml

    loader = yaml.SafeLoader(text)
    try:
        root = loader.get_single_node()
        if root is None:
            raise RecipeError(1, "the recipe is empty; expected 'notes' or 'voices'")
        return _Reader(loader).Read(root)
    except yaml.MarkedYAMLError as error:
        mark = error.problem_mark or error.context_mark
        raise RecipeError(mark.line + 1 if mark else None, f"not valid YAML: {error.problem or error}") from None
    finally:
        loader.dispose()


def _Sox(arguments):
    # Sox mixes in fixed point, so a sum past full scale clips at any step, not only in the 16-bit clip.
    try:
        result = subprocess.run(["sox", "-R", "-D", "-V2", *arguments], capture_output=True, text=True)
    except FileNotFoundError:
        raise RuntimeError("sox is missing (Debian package sox)") from None
    if result.returncode != 0:
        raise RuntimeError(f"sox failed: {result.stderr.strip()}")
    clipped = re.search(r"clipped (\d+) samples", result.stderr)
    if clipped:
        raise RuntimeError(f"the sound is too loud ({clipped.group(1)} samples clipped); lower a volume")


def _Float(path):
    return ["-r", str(RATE), "-c", "1", "-e", "floating-point", "-b", "32", str(path)]


def _Reverb(amount):
    """The sox effect for a reverb of 0 to 100, with the silence its tail rings into."""
    if amount <= 0:
        return []
    tail = 0.3 + 2.5 * amount / 100.0
    return ["pad", "0", f"{tail:.3f}", "reverb", f"{amount:.0f}", "50", f"{40 + amount * 0.6:.0f}", "100", "8", "-4"]


def _Mix(inputs, output, effects):
    """Adds the inputs sample by sample, at their own level, and applies the effects."""
    if len(inputs) == 1:
        _Sox([str(inputs[0]), *_Float(output), *effects])
        return
    arguments = ["-m"]
    for path in inputs:
        arguments += ["-v", "1", str(path)]
    _Sox([*arguments, *_Float(output), *effects])


def _RenderVoice(voice, index, folder, gain):
    paths = []
    for n, note in enumerate(voice.notes):
        if note.frequency is None:
            continue
        path = folder / f"v{index}n{n}.wav"
        sounding = note.length + voice.fadeOut
        wave = NOISES.get(voice.wave, voice.wave)
        synth = ["synth", f"{sounding:.6f}", wave]
        effects = []
        if voice.wave in NOISES:
            effects += ["bandpass", f"{note.frequency:.3f}", "1o"]
        else:
            synth.append(f"{note.frequency:.3f}")
        if voice.fadeIn > 0:
            effects += ["fade", "q", f"{min(voice.fadeIn, note.length):.6f}"]
        if voice.fadeOut > 0:
            effects += ["fade", "l", "0", f"{sounding:.6f}", f"{voice.fadeOut:.6f}"]
        # Every volume is applied to the notes themselves, so lowering any of them cures a clipping mix.
        effects += ["vol", f"{note.volume * voice.volume * gain:.6f}", "pad", f"{note.start:.6f}"]
        _Sox(["-n", *_Float(path), *synth, *effects])
        paths.append(path)
    if not paths:
        return None
    output = folder / f"v{index}.wav"
    for start in range(0, len(paths), 64):  # keeps well below the limit of open files
        chunk = paths[start : start + 64]
        if start:
            chunk = [output.with_suffix(".part.wav"), *chunk]
            output.rename(chunk[0])
        _Mix(chunk, output, [])
    if voice.reverb > 0:
        wet = folder / f"v{index}r.wav"
        _Mix([output], wet, _Reverb(voice.reverb))
        return wet
    return output


def Render(recipe, output):
    """Writes the clip for the recipe to output, a mono 44.1 kHz 16-bit WAV file."""
    with tempfile.TemporaryDirectory(prefix="quarrow-sound-") as temporary:
        folder = Path(temporary)
        voices = [p for i, v in enumerate(recipe.voices) if (p := _RenderVoice(v, i, folder, recipe.volume)) is not None]
        length = round(recipe.Length() * RATE)
        mixed = folder / "mix.wav"
        if voices:
            _Mix(voices, mixed, _Reverb(recipe.reverb))
        else:
            _Sox(["-n", *_Float(mixed), "trim", "0", f"{length}s"])
        if recipe.loop:
            mixed = _Wrap(mixed, length, folder)
            finish = ["pad", "0", f"{length}s", "trim", "0", f"{length}s"]  # rests at the end are silence too
        else:
            # Silence at the end is cut, leaving the clip ending at least where its notes do.
            finish = ["reverse", "silence", "1", "0.002", "-70d", "reverse", "pad", "0", "0.001"]
        _Sox([str(mixed), "-r", str(RATE), "-c", "1", "-e", "signed-integer", "-b", "16", str(output), *finish])


def _Wrap(mixed, length, folder):
    """A loop of exactly length samples, whatever rings past its end laid over its start."""
    total = int(subprocess.run(["sox", "--i", "-s", str(mixed)], capture_output=True, text=True, check=True).stdout)
    if total <= length:
        return mixed
    head, tail, wrapped = folder / "head.wav", folder / "tail.wav", folder / "wrapped.wav"
    _Sox([str(mixed), *_Float(head), "trim", "0", f"{length}s"])
    _Sox([str(mixed), *_Float(tail), "trim", f"{length}s", f"{min(total - length, length)}s"])
    _Mix([head, tail], wrapped, [])
    return wrapped


def Build(source, output):
    """Checks the recipe file and writes its clip; a fault raises RecipeError or RuntimeError."""
    text = Path(source).read_text(encoding="utf-8")
    Render(Parse(text), output)
