// FOR from 3 to 1 runs no pass, from 3 downto 1 three; the bounds are cut
// to 32 bits; a loop up to 2147483647 ends.
var i, n: Integer;
begin
  for i := 3 to 1 do PrintI(i);
  for i := 3 downto 1 do PrintI(i);
  n := 0;
  for i := 2147483645 to 2147483647 do n := n + 1;
  PrintI(n);
  PrintI(i);
  for i := 4294967297 to 4294967298 do PrintI(i);
  for i := 1 to 10 do begin
    if i = 2 then continue;
    if i = 4 then break;
    PrintI(i)
  end;
end.
// expect: 3
// expect: 2
// expect: 1
// expect: 3
// expect: 2147483647
// expect: 1
// expect: 2
// expect: 1
// expect: 3
