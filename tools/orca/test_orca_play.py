"""Checks of the steps reader and of the spoken file's reader, without Orca:
    /usr/bin/python3 tools/orca/test_orca_play.py"""
import importlib.machinery
import importlib.util
import os
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
loader = importlib.machinery.SourceFileLoader("orca_play", os.path.join(HERE, "orca-play"))
module_entry = importlib.util.spec_from_loader("orca_play", loader)
orca_play = importlib.util.module_from_spec(module_entry)
loader.exec_module(orca_play)
from orca_session import OrcaSession  # noqa: E402  (orca-play put this folder on the path)


class StepsTest(unittest.TestCase):
    def test_good_lines(self):
        cases = [
            ("key space", [("key", ["space"])]),
            ("key Right space", [("key", ["Right", "space"])]),
            ("  # a comment\n\nmark", [("mark", [])]),
            ("wait-spoken 'Ряд 1, клетка 1' 12.5", [("wait-spoken", ["Ряд 1, клетка 1", 12.5])]),
            ("wait-spoken 'клетка \\d+: (\\w+)'", [("wait-spoken", ["клетка \\d+: (\\w+)"])]),
            ("type 'Тим Верес'", [("type", ["Тим Верес"])]),
            ("settle", [("settle", [])]),
            ("settle 0.5 9", [("settle", [0.5, 9.0])]),
            ("note a new deal", [("note", ["a", "new", "deal"])]),
        ]
        for text, expected in cases:
            with self.subTest(text=text):
                got = [(name, args) for _, name, args in orca_play.parse_steps(text)]
                self.assertEqual(got, expected)

    def test_wrong_lines_name_their_line(self):
        cases = [
            ("mark\nklick space", "line 2: unknown step 'klick'"),
            ("key", "line 1: key takes at least 1 word"),
            ("mark now", "line 1: mark takes no word"),
            ("type a b", "line 1: type takes 1 word"),
            ("wait-spoken x soon", "line 1: the timeout must be a number of seconds, not 'soon'"),
            ("wait-spoken x 0", "line 1: the timeout must be above 0"),
            ("settle 1 2 3", "line 1: settle takes 0 to 2 words"),
            ("type 'unclosed", "line 1: No closing quotation"),
        ]
        for text, message in cases:
            with self.subTest(text=text):
                with self.assertRaises(orca_play.StepsError) as caught:
                    orca_play.parse_steps(text)
                self.assertEqual(str(caught.exception), message)


class SpokenFileTest(unittest.TestCase):
    """The module appends while the session reads: a line is taken only once it is whole."""

    def test_lines_are_taken_whole_and_in_order(self):
        with tempfile.TemporaryDirectory() as out:
            session = OrcaSession(["true"], out)
            writes = ["Ряд 1, кле", "тка 1: ключ\nпара ", "найдена\n", "", "пробел\n"]
            seen = []
            for chunk in writes:
                with open(session.spoken_path, "ab") as f:
                    f.write(chunk.encode())
                seen.append(session.spoken(since_mark=False))
            self.assertEqual(seen, [
                [],
                ["Ряд 1, клетка 1: ключ"],
                ["Ряд 1, клетка 1: ключ", "пара найдена"],
                ["Ряд 1, клетка 1: ключ", "пара найдена"],
                ["Ряд 1, клетка 1: ключ", "пара найдена", "пробел"],
            ])

    def test_a_letter_cut_between_two_writes_stays_whole(self):
        with tempfile.TemporaryDirectory() as out:
            session = OrcaSession(["true"], out)
            text = "ключ\n".encode()
            for part in (text[:1], text[1:]):
                with open(session.spoken_path, "ab") as f:
                    f.write(part)
                session.spoken(since_mark=False)
            self.assertEqual(session.spoken(since_mark=False), ["ключ"])


if __name__ == "__main__":
    unittest.main()
