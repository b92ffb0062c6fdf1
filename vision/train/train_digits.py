#!/usr/bin/python3
"""Trains the digit classifier and writes vision/data/digit_weights.txt.

    train_digits.py BUILD_DIR [PHOTO_FOLDER [BOOK_FOLDER]]

BUILD_DIR holds the built vision_dump_cells. The training pictures are
rendered grids (render_grids.py, in SHARDS processes side by side, each with
its own seed, into BUILD_DIR/vision-train/rendered1 ...), and, when given,
the training list of the photo collection (datasets/v2_train.desc in
PHOTO_FOLDER; never its test list) and the book's photos 12 to 22 in
BOOK_FOLDER (N.jpg with N.dat beside it; never 1 to 11, which are held
out). The network: the cell features, one hidden layer of ReLU units, a
softmax over "not a digit" and 1-9; trained with Adam, seeded, so a run
gives the same weights on the same machine.
"""
import os
import subprocess
import sys

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "data", "digit_weights.txt")
HIDDEN = 96
EPOCHS = 30
# rendered pictures in each shard (the first ones of its seed's sequence)
RENDERED = 200
SHARDS = 3
BOOK_TUNED = range(12, 23)


def dump(build, pictures, out):
    # VISION_TRAIN_REUSE=1: the features the last run dumped, to train again
    # with other settings of the network
    if not (os.environ.get("VISION_TRAIN_REUSE") and os.path.exists(out)):
        tool = os.path.join(build, "bin", "vision_dump_cells")
        subprocess.run([tool, out] + pictures, check=True)
    data = np.loadtxt(out, dtype=np.float32)
    return data[:, 1:], data[:, 0].astype(np.int64)


def rendered_pictures(work):
    """The rendered grids, made first where they are missing."""
    folders = [os.path.join(work, "rendered%d" % (shard + 1)) for shard in range(SHARDS)]
    makers = []
    for shard, folder in enumerate(folders):
        if not os.path.exists(os.path.join(folder, "grid%04d.dat" % (RENDERED - 1))):
            makers.append(subprocess.Popen([sys.executable, os.path.join(HERE, "render_grids.py"), folder,
                                            str(RENDERED), str(shard + 1)]))
    for maker in makers:
        if maker.wait() != 0:
            sys.exit("render_grids.py failed")
    return [os.path.join(folder, "grid%04d.jpg" % i) for folder in folders for i in range(RENDERED)]


def main():
    build = os.path.abspath(sys.argv[1])
    work = os.path.join(build, "vision-train")
    xs, ys = [], []
    x, y = dump(build, rendered_pictures(work), os.path.join(work, "rendered.txt"))
    xs.append(x)
    ys.append(y)
    photos = []
    if len(sys.argv) > 2:
        folder = sys.argv[2]
        with open(os.path.join(folder, "datasets", "v2_train.desc")) as f:
            photos += [os.path.join(folder, line.strip()) for line in f if line.strip()]
    if len(sys.argv) > 3:
        photos += [os.path.join(sys.argv[3], "%d.jpg" % n) for n in BOOK_TUNED]
    if photos:
        x, y = dump(build, photos, os.path.join(work, "photos.txt"))
        # the photos count more: they are the pictures the program meets
        xs += [x] * 3
        ys += [y] * 3
    x = np.concatenate(xs)
    y = np.concatenate(ys)
    print("%d samples, per class %s" % (len(y), np.bincount(y, minlength=10)))

    rng = np.random.default_rng(7)
    mean = x.mean(axis=0)
    spread = x.std(axis=0) + 1e-3
    xn = (x - mean) / spread
    n_in = x.shape[1]
    w1 = rng.normal(0, np.sqrt(2 / n_in), (HIDDEN, n_in)).astype(np.float32)
    b1 = np.zeros(HIDDEN, np.float32)
    w2 = rng.normal(0, np.sqrt(1 / HIDDEN), (10, HIDDEN)).astype(np.float32)
    b2 = np.zeros(10, np.float32)
    params = [w1, b1, w2, b2]
    m = [np.zeros_like(p) for p in params]
    v = [np.zeros_like(p) for p in params]
    step, rate, decay = 0, 2e-3, 1e-4
    batch = 128
    for epoch in range(EPOCHS):
        order = rng.permutation(len(y))
        loss = 0.0
        for start in range(0, len(y), batch):
            idx = order[start:start + batch]
            xb = xn[idx] + rng.normal(0, 0.05, (len(idx), n_in)).astype(np.float32)
            yb = y[idx]
            h = np.maximum(0, xb @ w1.T + b1)
            z = h @ w2.T + b2
            z -= z.max(axis=1, keepdims=True)
            p = np.exp(z)
            p /= p.sum(axis=1, keepdims=True)
            loss += -np.log(p[np.arange(len(idx)), yb] + 1e-9).sum()
            dz = p
            dz[np.arange(len(idx)), yb] -= 1
            dz /= len(idx)
            gw2 = dz.T @ h + decay * w2
            gb2 = dz.sum(axis=0)
            dh = dz @ w2
            dh[h <= 0] = 0
            gw1 = dh.T @ xb + decay * w1
            gb1 = dh.sum(axis=0)
            step += 1
            lr = rate * (0.5 if epoch >= EPOCHS * 2 // 3 else 1.0)
            for i, g in enumerate([gw1, gb1, gw2, gb2]):
                m[i] = 0.9 * m[i] + 0.1 * g
                v[i] = 0.999 * v[i] + 0.001 * g * g
                params[i] -= lr * (m[i] / (1 - 0.9 ** step)) / (np.sqrt(v[i] / (1 - 0.999 ** step)) + 1e-8)
        h = np.maximum(0, xn @ w1.T + b1)
        wrong = int(((h @ w2.T + b2).argmax(axis=1) != y).sum())
        print("epoch %d: loss %.4f, %d of %d wrong" % (epoch + 1, loss / len(y), wrong, len(y)), flush=True)

    with open(OUT, "w") as f:
        f.write("mlp %d %d %d\n" % (n_in, HIDDEN, 10))
        for a in (mean, spread, w1, b1, w2, b2):
            f.write(" ".join("%.6g" % value for value in a.ravel()) + "\n")
    print("wrote", os.path.normpath(OUT))


if __name__ == "__main__":
    main()
