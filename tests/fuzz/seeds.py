#!/usr/bin/env python3
"""Makes seeds for the fuzz targets from frames recorded by `zarn-autoplay online --record FILE`.

    tests/fuzz/seeds.py FILE

Writes, into corpus/<target>/ beside this script, each seed under the SHA-1 of its bytes, as libFuzzer names them:
- client-lobby: what each client got in the lobby, before its first match and after its last;
- client-match: what each client got from its request for a seat on, for as long as one input may run;
- server: what the clients sent, from their sign-in to the lobby, to the first round and to the third.
"""
import hashlib
import pathlib
import sys

CORPUS = pathlib.Path(__file__).resolve().parent / "corpus"
# As in FuzzedClient.cpp and ServerFuzz.cpp.
MOST_FRAMES = 3600
FRAMES_PER_SECOND = 60
CONNECTION_BITS = 2

CONNECTION_CHECK = 2
WAITING_PLAYER_COUNT = 29
MATCHING_REQUEST = 30
SIMULATION_COMPLETION = 41
GAME_OVER = 47


def type_of(frame):
    return int.from_bytes(frame[1:5], "little", signed=True)


def parcel(head, data):
    return bytes([head]) + len(data).to_bytes(2, "little") + data


def client_input(events):
    """Parcels whose head is the frames to wait before them."""
    out, last, total = bytearray(), events[0][0], 0
    for at, frame in events:
        wait = at - last
        if total + wait > MOST_FRAMES:
            break
        total, last = total + wait, at
        for _ in range(wait // 255):
            out += parcel(255, b"")
        out += parcel(wait % 255, frame)
    return bytes(out)


def server_input(events):
    """Parcels whose head is the connection and the seconds to wait before them."""
    out, last = bytearray(), events[0][0]
    for at, connection, frame in events:
        seconds = (at - last) // FRAMES_PER_SECOND
        last += seconds * FRAMES_PER_SECOND
        for _ in range(seconds // 63):
            out += parcel(63 << CONNECTION_BITS | connection, b"")
        out += parcel((seconds % 63) << CONNECTION_BITS | connection, frame)
    return bytes(out)


def write(target, data):
    folder = CORPUS / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / hashlib.sha1(data).hexdigest()).write_bytes(data)


def main(record):
    gets, sends, guests = {}, [], []
    for line in pathlib.Path(record).read_text().splitlines():
        at, guest, direction, data = line.split()
        frame = bytes.fromhex(data)
        if guest not in guests:
            guests.append(guest)
        if direction == "gets":
            gets.setdefault(guest, []).append((int(at), frame))
        elif type_of(frame) != CONNECTION_CHECK:
            sends.append((int(at), guests.index(guest), frame))

    for events in gets.values():
        types = [type_of(frame) for _, frame in events]
        start = min(types.index(t) for t in (WAITING_PLAYER_COUNT, MATCHING_REQUEST) if t in types)
        end = len(types) - types[::-1].index(GAME_OVER)
        write("client-lobby", client_input(events[:start]))
        write("client-lobby", client_input(events[end:]))
        write("client-match", client_input(events[start:]))

    sent_types = [type_of(frame) for _, _, frame in sends]
    first_request = sent_types.index(MATCHING_REQUEST)
    completions = [i for i, t in enumerate(sent_types) if t == SIMULATION_COMPLETION]
    for end in (first_request, completions[0] + 1, completions[min(len(completions), 3 * len(guests)) - 1] + 1):
        write("server", server_input(sends[:end]))


if __name__ == "__main__":
    main(sys.argv[1])
