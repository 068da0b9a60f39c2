"""Tests of the resource build: what it makes, what it makes again, and how it reports faults."""

import contextlib
import io
import os
import struct
import tempfile
import unittest
import wave
from pathlib import Path

import pack
import recipe

SVG = '<svg xmlns="http://www.w3.org/2000/svg" width="40" height="22"><rect width="40" height="22" fill="{}"/></svg>'
CHIME = "tempo: 120\nvolume: 0.5\nfade: [0.002, 0.3]\nnotes: [A4 1, C#5 1]\n"


def PngSize(path):
    header = path.read_bytes()[:24]
    return struct.unpack(">II", header[16:24])


class PackTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.resources = Path(folder.name, "resources")
        self.pack = Path(folder.name, "pack")
        self.Write("Room/Wall.svg", SVG.format("#47676b"))
        self.Write("Room/Tick.sound.yaml", CHIME)
        self.Write("Text/Words.csv", "id,text\nhello,Hello\n")

    def Write(self, relative, text):
        path = self.resources / relative
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)
        return path

    def Build(self):
        """The faults and the pack paths that were made or removed."""
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            faults = pack.Build(self.resources, self.pack)
        return faults, sorted(line.removeprefix("pack: ") for line in out.getvalue().splitlines())

    def Files(self):
        return sorted(p.relative_to(self.pack).as_posix() for p in self.pack.rglob("*") if p.is_file()
                      and not p.name.startswith("."))

    def testMakesEachKindOfOutput(self):
        self.assertEqual(self.Build(), ([], ["Room/Tick.wav", "Room/Wall.png", "Text/Words.csv"]))
        self.assertEqual(PngSize(self.pack / "Room/Wall.png"), (20, 11))
        self.assertEqual((self.pack / "Text/Words.csv").read_text(), "id,text\nhello,Hello\n")
        with wave.open(str(self.pack / "Room/Tick.wav")) as clip:
            self.assertEqual((clip.getnchannels(), clip.getframerate(), clip.getsampwidth()), (1, 44100, 2))
            self.assertGreaterEqual(clip.getnframes(), 44100)  # two half-second notes at least

    def testMakesAgainOnlyWhatChangedAndRemovesWhatLeft(self):
        self.Build()
        self.assertEqual(self.Build(), ([], []))
        self.Write("Room/Wall.svg", SVG.format("#47676b"))  # touched, same content
        self.Write("Text/Words.csv", "id,text\nhello,Hi\n")
        self.assertEqual(self.Build(), ([], ["Text/Words.csv"]))
        self.assertEqual((self.pack / "Text/Words.csv").read_text(), "id,text\nhello,Hi\n")

        (self.pack / "Room/Wall.png").unlink()
        (self.pack / "Stray.txt").write_text("not from resources")
        self.assertEqual(self.Build(), ([], ["Room/Wall.png", "removed Stray.txt"]))

        (self.resources / "Room/Tick.sound.yaml").unlink()
        (self.resources / "Text/Words.csv").unlink()
        (self.resources / "Text").rmdir()
        self.assertEqual(self.Build(), ([], ["removed Room/Tick.wav", "removed Text/Words.csv"]))
        self.assertEqual(self.Files(), ["Room/Wall.png"])
        self.assertFalse((self.pack / "Text").exists())

    def testReportsAFailureAndBuildsTheRestAndRetriesIt(self):
        self.Write("Room/Broken.svg", "<svg")
        self.Write("Room/Bad.sound.yaml", "notes: [A4 1]\nwave: sin\n")
        faults, made = self.Build()
        self.assertEqual(made, ["Room/Tick.wav", "Room/Wall.png", "Text/Words.csv"])
        self.assertEqual(len(faults), 2)
        self.assertIn(f"{self.resources}/Room/Bad.sound.yaml:2: recipe.wave: expected one of sine,", faults[0])
        self.assertIn(f"{self.resources}/Room/Broken.svg: rsvg-convert failed", faults[1])
        self.assertEqual(self.Build()[0], faults)  # a failed file is tried again, not taken as done
        self.Write("Room/Broken.svg", SVG.format("#ffd98a"))
        self.assertEqual(self.Build()[1], ["Room/Broken.png"])

    def testLeavesAFolderThatIsNoPackAlone(self):
        self.pack.mkdir()
        (self.pack / "Notes.txt").write_text("someone's")
        out = io.StringIO()
        with contextlib.redirect_stdout(out), contextlib.redirect_stderr(out):
            self.assertEqual(pack.Main([str(self.resources), str(self.pack)]), 1)
        self.assertIn("no pack", out.getvalue())
        self.assertEqual((self.pack / "Notes.txt").read_text(), "someone's")
        self.assertFalse((self.pack / "Room").exists())

    def testTakesInSharedPartsAndMakesAgainWhenOneChanges(self):
        defs = '<linearGradient id="sky"><stop offset="0" stop-color="{}"/></linearGradient>'
        self.Write("Art/Sky.svgdefs", defs.format("#ff0000"))
        self.Write("Room/Sky.svg", '<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><defs>\n'
                   '<!--#include Art/Sky.svgdefs-->\n</defs><rect width="4" height="4" fill="url(#sky)"/></svg>')
        self.assertEqual(self.Build(), ([], ["Room/Sky.png", "Room/Tick.wav", "Room/Wall.png", "Text/Words.csv"]))
        self.assertNotIn("Art/Sky.svgdefs", self.Files())
        red = (self.pack / "Room/Sky.png").read_bytes()
        self.assertEqual(self.Build(), ([], []))
        self.Write("Art/Sky.svgdefs", defs.format("#0000ff"))
        self.assertEqual(self.Build(), ([], ["Room/Sky.png"]))
        self.assertNotEqual((self.pack / "Room/Sky.png").read_bytes(), red)

        self.Write("Room/Stray.svg", '<svg xmlns="http://www.w3.org/2000/svg"><!--#include ../outside.svgdefs--></svg>')
        faults, _ = self.Build()
        self.assertEqual(len(faults), 1)
        self.assertIn("Room/Stray.svg: includes ../outside.svgdefs, which is no .svgdefs file under the resources",
                      faults[0])

    def testRefusesTwoSourcesOfOneOutput(self):
        self.Write("Room/Wall.png", "a picture made elsewhere")
        faults, made = self.Build()
        self.assertEqual(made, [])
        self.assertEqual(len(faults), 1)
        self.assertIn("Room/Wall.png", faults[0])
        self.assertIn("rename one", faults[0])


class RecipeTest(unittest.TestCase):
    def testPitches(self):
        for text, hertz in [("A4", 440.0), ("A5", 880.0), ("C#5", 554.365), ("Db5", 554.365), ("Bb3", 233.082),
                            ("C4", 261.626), ("440Hz", 440.0), ("27.5 Hz", 27.5), ("H4", None), ("A", None)]:
            with self.subTest(text):
                value = recipe.Frequency(text)
                self.assertEqual(value is None, hertz is None)
                if hertz:
                    self.assertAlmostEqual(value, hertz, places=2)

    def testTimesCountBeats(self):
        parsed = recipe.Parse("tempo: 120\nvoices:\n  - start: 1\n    notes: C5 1, rest 1/2, E5 2 0.5\n")
        notes = parsed.voices[0].notes
        self.assertEqual([(n.start, n.length) for n in notes], [(0.5, 0.5), (1.0, 0.25), (1.25, 1.0)])
        self.assertEqual((notes[1].frequency, notes[2].volume), (None, 0.5))
        self.assertEqual(parsed.Length(), 2.25)

    def testFaultsNameTheirLine(self):
        cases = [
            ("", 1, "empty"),
            ("notes: [A4 1\n", 2, "not valid YAML"),
            ("notes: [A4 1]\nvoices: []\n", 1, "either 'notes'"),
            ("volume: 0.5\n", 1, "either 'notes'"),
            ("notes: [A4 1]\nvolum: 1\n", 2, "unknown key 'volum'"),
            ("voices:\n  - wave: sine\n", 2, "voices[0]: expected 'notes'"),
            ("voices:\n  - notes: [A4 1]\n    tempo: 90\n", 3, "unknown key 'tempo'"),
            ("notes:\n  - A4 1\n  - H4 1\n", 3, "'H4' is no pitch"),
            ("notes: [A4]\n", 1, "expected 'PITCH LENGTH [VOLUME]'"),
            ("notes: [A4 0]\n", 1, "positive number of beats"),
            ("notes: [A4 1 2]\n", 1, "from 0 to 1"),
            ("notes: [C-1 1]\n", 1, "outside 20 Hz"),
            ("notes: [A4 1]\nvolume: loud\n", 2, "volume: expected a number"),
            ("notes: [A4 1]\nreverb: 120\n", 2, "from 0 to 100, not 120"),
            ("notes: [A4 1]\ntempo: 0\n", 2, "more than 0"),
            ("notes: [A4 1]\nfade: [1, 2, 3]\n", 2, "[in, out]"),
            ("notes: [A4 1]\nloop: yes please\n", 2, "true or false"),
            ("notes: [A4 100]\n", 1, "at most 60 s"),
        ]
        for text, line, fragment in cases:
            with self.subTest(text):
                with self.assertRaises(recipe.RecipeError) as caught:
                    recipe.Parse(text)
                self.assertEqual(caught.exception.line, line)
                self.assertIn(fragment, caught.exception.message)

    def testALoopLastsExactlyItsBeats(self):
        # Two seconds each, both silent at first: one rings on past its end, which the loop lays over its start;
        # the other ends in a rest, which must last to the end.
        cases = [
            ("tempo: 120\nloop: true\nreverb: 60\nfade: [0.01, 1]\nnotes: [rest 1, G4 3 0.3]\n", True),
            ("tempo: 120\nloop: true\nnotes: [rest 1, G4 1 0.3, rest 2]\n", False),
        ]
        for text, ringsAtStart in cases:
            with self.subTest(text), tempfile.TemporaryDirectory() as folder:
                path = Path(folder, "loop.wav")
                recipe.Render(recipe.Parse(text), path)
                with wave.open(str(path)) as clip:
                    self.assertEqual(clip.getnframes(), 88200)
                    start = struct.unpack("<100h", clip.readframes(100))
                self.assertEqual(max(abs(s) for s in start) > 0, ringsAtStart)

    def testRefusesAMixThatClips(self):
        parsed = recipe.Parse("voices:\n  - notes: [A4 1]\n  - notes: [A4 1]\n")
        with tempfile.TemporaryDirectory() as folder, self.assertRaisesRegex(RuntimeError, "too loud"):
            recipe.Render(parsed, Path(folder, "loud.wav"))


if __name__ == "__main__":
    unittest.main()
