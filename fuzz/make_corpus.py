#!/usr/bin/env python3
"""Writes the seed inputs of fuzz/corpus, one per request of the main dialog.

Each seed is a script of dialog returns, encoded the way the harness draws it
through FuzzedDataProvider: integers from the end of the input (most
significant byte first), byte strings from the front. The move numbers,
program names and flag offsets mirror fuzz_dialog.cpp, outside_programs.cpp,
fuzz_files.cpp and invariants.hpp; if those change, the seeds still run, they
only steer less well.
"""
import pathlib

FLAGS = [0, 6, 212, 213, 214, 30435, 30436, 30437, 30438, 30439, 30440, 30441,
         30442, 30443, 30444, 30445, 30446, 30447, 30448, 30449, 30450, 30451, 30592]
(RAISE_FLAG, LOWER_FLAGS, FUNCTION_CODE, LIST_INDEX, FOLDER_NAME, DATA_PATH, ANY_BYTES,
 DIALOG_NUMBER, DIALOG_ERROR, HELP, PROGRAM, SEARCH, CREATION, CURRENT_DIRECTORY, CLOCK) = range(15)
MOVES = 15
PROGRAMS = ["errnote", "msgpanel", "inilocat", "readcfg", "readkv2", "envcheck", "docoutpt",
            "pdfcheck", "hrsub", "signon", "usebegin", "payroll", "limited", "useend",
            "new-set", "usecheck", "drop-set", "pick-run", "post-out", "post-tot", "XFER-MENU",
            "kv1kv2", "aux-menu", "KVAL1.lbr", "KVAL2.lbr", "KVAL3.lbr", "KVAL4.lbr", "KVAL5.lbr",
            "batch.lbr", "local.lbr", "local2.lbr", "spare1", "spare2", "spare3", "spare4"]
FOLDER, DOT_ENTRY, ANY_STATUS, BURST = range(4)


class Input:
    """The bytes that make FuzzedDataProvider hand out the given values."""

    def __init__(self):
        self.front, self.back = bytearray(), bytearray()

    def int(self, value, lo, hi):
        span, width = hi - lo, 0
        while span >> (8 * width):
            width += 1
        self.back += (value - lo).to_bytes(width, "big")

    def bool(self, value):
        self.int(int(value), 0, 255)

    def text(self, data, most):
        data = data.encode("latin-1") if isinstance(data, str) else data
        self.int(len(data), 0, most)
        self.front += data

    def digits(self, number, width):  # drawDigitsOrBytes, the digits branch
        self.bool(False)
        self.int(number, 0, 10 ** width - 1)

    def maybe_digits(self, number, width):
        self.bool(number is not None)
        if number is not None:
            self.digits(number, width)

    def bytes(self):
        return bytes(self.front) + bytes(reversed(self.back))


class Script:
    """Moves before start-up, then one list of moves per dialog return."""

    def __init__(self):
        self.input, self.moves = Input(), []

    def move(self, kind, *draws):
        self.moves.append((kind, draws))
        return self

    def flag(self, offset):
        return self.move(RAISE_FLAG, lambda i: i.int(FLAGS.index(offset), 0, len(FLAGS) - 1))

    def program(self, name, present=True, code=None, access=None, status=None, text=None):
        def draw(i):
            i.int(PROGRAMS.index(name), 0, len(PROGRAMS) - 1)
            i.bool(not present)
            i.int(0, 0, 255)
            i.maybe_digits(code, 4)
            i.maybe_digits(access, 1)
            i.bool(status is not None)
            if status is not None:
                i.bool(True)
                i.front += status.encode()
            i.bool(text is not None)
            if text is not None:
                i.text(text, 100)
        return self.move(PROGRAM, draw)

    def search(self, folders, start=0):
        def draw(i):
            i.bool(start != 0)
            if start != 0:
                i.int(start, 0, 255)
            i.int(len(folders), 0, 24)
            for name, attribute in folders:
                if name in (".", ".."):
                    i.int(DOT_ENTRY, 0, 3)
                    i.bool(name == ".")
                elif name == "*burst*":
                    i.int(BURST, 0, 3)
                    i.int(attribute, 1, 320)
                else:
                    i.int(FOLDER, 0, 3)
                    i.bool(True)
                    i.int(attribute, 0, 255)
                    i.text(name, 48)
        return self.move(SEARCH, draw)

    def text_move(self, kind, text, most):
        return self.move(kind, lambda i: i.text(text, most))

    def digits_move(self, kind, number, width):
        return self.move(kind, lambda i: i.digits(number, width))

    def creation(self, status):
        def draw(i):
            i.bool(status is not None)
            if status is not None:
                i.int(status, 0, 65535)
        return self.move(CREATION, draw)

    def current(self, directory):
        def draw(i):
            i.bool(directory is None)
            if directory is not None:
                i.text(directory, 140)
        return self.move(CURRENT_DIRECTORY, draw)

    def help(self, topic):
        return self.move(HELP, lambda i: i.text(b" " * 12 + topic.encode(), 44))

    def error(self, code):
        return self.move(DIALOG_ERROR, lambda i: i.int(code, 0, 65535))

    def end_return(self):
        """Closes the moves of one turn: before start-up, or one dialog return."""
        self.input.int(len(self.moves), 0, MOVES)
        for kind, draws in self.moves:
            self.input.int(kind, 0, MOVES - 1)
            for draw in draws:
                draw(self.input)
        self.moves = []
        return self

    def dialog_return(self):
        self.end_return()
        self.input.int(0, 0, 255)  # dsgrun's return value
        return self

    def request(self, offset):
        """One dialog return that lowers every flag and raises one."""
        return self.move(LOWER_FLAGS).flag(offset).dialog_return()


def seeds():
    folders = [(".", 0x10), ("..", 0x10), ("books2024", 0x10), ("ARCHIVE", 0x30),
               ("hidden", 0x12), ("notes.txt", 0x20)]
    s = {}
    s["exit"] = Script().end_return()
    s["document"] = Script().end_return().request(6)
    s["number-copy"] = Script().end_return().digits_move(DIALOG_NUMBER, 4711, 10).request(30592)
    s["folder-list"] = (Script().search(folders).end_return().request(30436)
                        .search([], start=2).request(30436).search([(".", 0x10), ("..", 0x10)]).request(30436))
    s["folder-list-burst"] = Script().search([("*burst*", 310)]).end_return().request(30436)
    s["new-folder"] = (Script().end_return().text_move(FOLDER_NAME, "BOOKS2025", 100).request(30437)
                       .program("new-set", code=5).creation(None).request(30437)
                       .creation(183).request(30437))
    s["remove-folder"] = (Script().end_return().text_move(FOLDER_NAME, "BOOKS2024", 100).request(30438)
                          .program("usecheck", code=5).request(30438))
    s["open-folder"] = (Script().search(folders).end_return().request(30436)
                        .digits_move(LIST_INDEX, 1, 4).request(30435)
                        .program("signon", access=9).request(30435)
                        .program("signon", code=1).request(30435)
                        .program("usebegin", present=False).request(30435)
                        .digits_move(LIST_INDEX, 301, 4).request(30435))
    s["launches"] = (Script().end_return().request(30447).request(30448).request(30449)
                     .request(30439).program("hrsub", present=False).request(30439)
                     .digits_move(FUNCTION_CODE, 701, 4).request(30446)
                     .digits_move(FUNCTION_CODE, 702, 4).request(30446)
                     .digits_move(FUNCTION_CODE, 12, 4).request(30451))
    s["transfers"] = Script().search(folders).end_return()
    for offset in (30450, 30444, 30445, 30440, 30441, 30443):
        s["transfers"].digits_move(FUNCTION_CODE, 3, 4).request(offset)
    s["transfers"].search([], start=2).request(30440).program("XFER-MENU", present=False).request(30440)
    s["data-path"] = (Script().end_return().request(213)
                      .text_move(DATA_PATH, "D:\\ACCOUNTS", 120).request(212)
                      .search([], start=2).text_move(DATA_PATH, "D:\\NO SUCH", 120).request(212)
                      .search([]).program("readkv2", status="1").text_move(DATA_PATH, "\\\\SRV\\SHARE\\PAY", 120)
                      .request(212).program("readkv2").request(212).request(213))
    s["pdf-tool"] = Script().end_return().request(214).program("pdfcheck", present=False).request(214)
    s["dialog-error"] = Script().end_return().error(7).dialog_return()
    s["start-up-no-directory"] = Script().current(None).end_return().request(213)
    s["start-up-settings"] = (Script().program("readcfg", status="1", text="E:\\PAY")
                              .program("inilocat", text="C:\\INI").end_return().request(213))
    s["start-up-unc"] = Script().program("readcfg", status="1", text="\\\\SRV\\SHARE\\PAY").end_return().request(213)
    s["help"] = Script().current("D:\\APPS\\PAY\\Source").end_return().help("start.htm").dialog_return()
    return s


def main():
    folder = pathlib.Path(__file__).resolve().parent / "corpus"
    folder.mkdir(exist_ok=True)
    for name, script in seeds().items():
        (folder / name).write_bytes(script.input.bytes())


if __name__ == "__main__":
    main()
