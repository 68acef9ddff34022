<meta charset=windows-1252><title>IPO calendar</title><body>
<table border=1>
<tr><th>File Date<th>Company<th>Proposed Symbol<th>Shares<th>File Amount<th>Price<th>Expected Date<th>More Info</tr>
<tr><td>12/09/2000<td>Juniper Holdings Inc.<td>HEHC<td>3,200,000<td>$34M<td>8.78<td>08/27/2000<td><a href="/profile/HEHC.html">Profile</a></tr>
<tr><td>12/21/2000<td>Ivory Holdings, Inc.<td>UWP<td>8,500,000<td>$199M<td>12.61<td>07/10/2000<td><a href="/profile/UWP.html">Profile</a></tr>
<tr><td>08/17/2000<td>Falcon Systems Inc.<td>OLVI<td>1,700,000<td>$36M<td>8.98<td>06/25/2000<td><a href="/profile/OLVI.html">Profile</a></tr>
<tr><td>11/28/2000<td>Falcon Networks, Inc.<td>VZXU<td>1,200,000<td>$688M<td>27.11<td>03/01/2000<td><a href="/profile/VZXU.html">Profile</a></tr>
<tr><td>01/19/2000<td>Lumen Bancorp Inc.<td>YIX<td>5,600,000<td>$281M<td>28.67<td>03/21/2000<td><a href="/profile/YIX.html">Profile</a></tr>
<tr><td>02/21/2000<td>Beacon Networks, Inc.<td>WDXK<td>8,600,000<td>$60M<td>16.44<td>10/25/2000<td><a href="/profile/WDXK.html">Profile</a></tr>
<tr><td>01/26/2000<td>Nova Retail Inc.<td>CFZ<td>6,800,000<td>$203M<td>20.32<td>08/27/2000<td><a href="/profile/CFZ.html">Profile</a></tr>
<tr><td>02/02/2000<td>Harbor Holdings, Inc.<td>NJA<td>6,600,000<td>$257M<td>28.31<td>12/16/2000<td><a href="/profile/NJA.html">Profile</a></tr>
<tr><td>05/17/2000<td>Nova Materials Inc.<td>NNXG<td>3,500,000<td>$68M<td>18.67<td>07/14/2000<td><a href="/profile/NNXG.html">Profile</a></tr>
<tr><td>04/22/2000<td>Nova Labs, Inc.<td>LSZM<td>8,300,000<td>$62M<td>8.95<td>12/19/2000<td><a href="/profile/LSZM.html">Profile</a></tr>
<tr><td>09/01/2000<td>Ember Networks Inc.<td>LUDD<td>4,800,000<td>$67M<td>12.76<td>08/05/2000<td><a href="/profile/LUDD.html">Profile</a></tr>
<tr><td>01/24/2000<td>Delta Retail, Inc.<td>BLS<td>1,600,000<td>$278M<td>24.88<td>11/23/2000<td><a href="/profile/BLS.html">Profile</a></tr>
<tr><td colspan=8>Source: IPO desk</tr>
</table>
<!-- ................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................................ -->

