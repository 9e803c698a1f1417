// Random operations done both ways: typed and clicked in the page, and as heapdemo-cli lines.
// The mix favours the paths where front ends part most easily: field texts that are no
// number or overflow, positions one either side of the array, empty heaps, undo past the start.

// A small seeded generator (mulberry32), so that a failing sequence can be replayed by seed.
export function generator(seed) {
  let state = seed >>> 0;
  const next = () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  return { below: (n) => Math.floor(next() * n) };
}

const fieldTexts = ['', '0', '4294967295', '4294967296', '99999999999', '007'];

// One operation for a tab that offers changes at positions (binary, d-ary), changes of a
// selected element (the kinds from lazy Fibonacci on; nothing is selected here, so these are
// refused), or neither.
export function randomStep(random, { positions = false, selection = false, size = 0 }) {
  const key = () => random.below(6) === 0 ? fieldTexts[random.below(fieldTexts.length)] : String(random.below(100));
  const delta = () => random.below(5) === 0 ? fieldTexts[random.below(fieldTexts.length)] : String(random.below(40));
  const choice = random.below(positions || selection ? 10 : 7);
  if (selection && choice >= 7) {
    if (choice === 9) return { line: 'delete', op: 'deleteKey' };
    const amount = delta();
    return { line: `decrease ${amount}`.trimEnd(), op: 'decreaseSelected', delta: amount };
  }
  switch (choice) {
    case 0: case 1: case 2: { const k = key(); return { line: `add ${k}`.trimEnd(), op: 'add', key: k }; }
    case 3: return { line: 'findmin', op: 'findMin' };
    case 4: return { line: 'deletemin', op: 'deleteMin' };
    case 5: return { line: 'undo', op: 'undo' };
    case 6: return { line: 'redo', op: 'redo' };
    default: {
      const op = choice === 7 ? 'increase' : 'decrease';
      const position = String(random.below(size + 2));
      const amount = delta();
      return { line: `${op} ${position} ${amount}`.trimEnd(), op, position, delta: amount };
    }
  }
}
